#include "support/TestMain.h"

#include <QDir>

namespace TestSupport {

void isolateEnvironment(QTemporaryDir& home)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString config = home.path() + QStringLiteral("/.config");
    QDir().mkpath(config);
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    // No desktop session: keep QtKeychain and friends off the real bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace TestSupport
