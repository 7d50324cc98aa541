/*
 * Runs a program as a child process whose HOME, configuration directory and working directory lie
 * in a temporary folder. Values written by store() before run() are what the child finds there,
 * and stored() reads the file anew to show what it left.
 */
#include "support/ProcessHome.h"

#include <QProcess>
#include <QSettings>

void ProcessHome::store(const QVariantMap& values) const
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value());
}

QVariant ProcessHome::stored(const QString& key) const
{
    return QSettings(settingsFile(), QSettings::IniFormat).value(key);
}

QProcessEnvironment ProcessHome::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", path());
    env.insert("XDG_CONFIG_HOME", path() + "/.config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Inserted last, so a variable set by the test replaces the inherited value and the ones
    // above.
    for (auto it = m_variables.begin(); it != m_variables.end(); ++it)
        env.insert(it.key(), it.value());
    return env;
}

Run ProcessHome::run(const QString& program, const QStringList& answers) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(path());
    process.start(program, answers);
    Run result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // -2 marks a crash; -1 stays when the program did not start or finish within 120 seconds.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    // Output "a\n" becomes {"a", ""}, and empty output one empty line.
    result.stdoutLines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n');
    result.stderrLines = QString::fromLocal8Bit(process.readAllStandardError()).split('\n');
    return result;
}
