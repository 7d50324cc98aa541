/*
 * Points the environment at folders inside the given temporary home, which therefore has to
 * outlive the application.
 */
#include "support/TestMain.h"

#include <QDir>
#include <QFile>

namespace TestSupport {

void isolateEnvironment(QTemporaryDir& home)
{
    // A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString config = home.path() + QStringLiteral("/.config");
    QDir().mkpath(config);
    const QString runtime = home.path() + QStringLiteral("/.runtime");
    QDir().mkpath(runtime);
    // The runtime directory has to be accessible to its owner alone; Qt warns otherwise.
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    // No desktop session: keep QtKeychain and friends off the real bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace TestSupport
