/*
 * Starts a MariaDB server of its own through the test script, so that a test can kill and restart
 * it without touching the shared one. The constructor redirects NORVAK_TEST_MARIADB to the new
 * server's directory, which makes MariadbServer::fromEnvironment() describe this server until the
 * destructor puts the old value back. The command line is recorded while the server runs, because
 * restart() needs it after kill(). The pid ties the methods together: kill() uses it up and
 * restart() sets a new one.
 */
#include "support/PrivateMariadbServer.h"

#include "support/DatabaseFixture.h"
#include "support/MariadbServer.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

// A missing file or a text that is no number gives 0, which kill() takes as no server.
qint64 readPid(const QString& file)
{
    QFile pidFile(file);
    return pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toLongLong() : 0;
}

// True once the server takes a connection, within about 30 seconds.
bool answers(const MariadbServer& server)
{
    const QString name = QStringLiteral("private-server-probe");
    bool open = false;
    for (int tries = 0; tries < 300 && !open; ++tries) {
        {
            // The inner block destroys the probe before removeDatabase(), since Qt warns about a
            // connection still in use when a QSqlDatabase object for it exists.
            QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
            probe.setHostName(server.host);
            probe.setPort(server.port);
            probe.setUserName(server.user);
            probe.setPassword(server.password);
            probe.setDatabaseName(server.database);
            open = probe.open();
        }
        QSqlDatabase::removeDatabase(name);
        if (!open)
            QThread::msleep(100);
    }
    return open;
}

} // namespace

PrivateMariadbServer::PrivateMariadbServer()
    : m_serverDir(m_dir.filePath(QStringLiteral("server"))),
      m_previousEnvironment(qgetenv("NORVAK_TEST_MARIADB"))
{
    // The free port the script finds may be taken a moment later, by a
    // connection's local port: another try picks another one.
    QProcess script;
    for (int tries = 0; tries < 3; ++tries) {
        // Each try waits up to 120000 ms, two minutes, for the script to end.
        script.start(QStringLiteral(NORVAK_SOURCE_DIR "/scripts/mariadb-test-server.sh"),
                     {QStringLiteral("start"), m_serverDir});
        if (script.waitForFinished(120000) && script.exitCode() == 0)
            break;
    }
    if (script.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("The private MariaDB server did not start: ") +
                                QString::fromLocal8Bit(script.readAllStandardError())),
                     __FILE__, __LINE__);
        return;
    }
    m_pid = readPid(m_serverDir + QStringLiteral("/pid"));
    // Linux ends each argument with a zero byte, so splitting "a\0b\0" gives "a", "b" and an empty
    // last entry, which the loop below removes. The entry in /proc vanishes with the process, so
    // it must be read now.
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(m_pid));
    if (commandLine.open(QIODevice::ReadOnly))
        m_command = commandLine.readAll().split('\0');
    while (!m_command.isEmpty() && m_command.last().isEmpty())
        m_command.removeLast();
    qputenv("NORVAK_TEST_MARIADB", m_serverDir.toLocal8Bit());
}

PrivateMariadbServer::~PrivateMariadbServer()
{
    QProcess::execute(QStringLiteral(NORVAK_SOURCE_DIR "/scripts/mariadb-test-server.sh"),
                      {QStringLiteral("stop"), m_serverDir});
    // If the variable was unset before, it is now set but empty, which fromEnvironment() also
    // treats as no server.
    qputenv("NORVAK_TEST_MARIADB", m_previousEnvironment);
}

void PrivateMariadbServer::kill()
{
    // The check matters beyond saving work: to the system call, pid 0 means the whole process
    // group of the test and -1 every process it may signal.
    if (m_pid <= 0)
        return;
    ::kill(pid_t(m_pid), SIGKILL);
    // The script started it in the background, so it is not this process's
    // child: it is gone when its pid no longer answers.
    for (int tries = 0; tries < 300 && ::kill(pid_t(m_pid), 0) == 0; ++tries)
        QThread::msleep(10);
    // A second kill() then does nothing and cannot hit a process that has since been given the
    // same pid.
    m_pid = 0;
}

bool PrivateMariadbServer::restart(const QString& database)
{
    // The command is empty when the start failed or /proc could not be read.
    if (m_command.isEmpty())
        return false;
    QStringList arguments;
    // Entry 0 is the program itself, so the arguments begin at 1.
    for (qsizetype n = 1; n < m_command.size(); ++n)
        arguments << QString::fromLocal8Bit(m_command.at(n));
    QProcess server;
    server.setProgram(QString::fromLocal8Bit(m_command.first()));
    server.setArguments(arguments);
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    // The new pid goes into m_pid, so kill() works again after a restart.
    if (!server.startDetached(&m_pid))
        return false;
    // The script's stop ends the server whose pid it finds here.
    QFile pidFile(m_serverDir + QStringLiteral("/pid"));
    if (pidFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        pidFile.write(QByteArray::number(m_pid) + '\n');
    pidFile.close();
    if (!answers(MariadbServer::fromEnvironment()))
        return false;
    // The default connection still belongs to the server process that was killed. It is removed
    // first so that the new one can be opened under the same name.
    QSqlDatabase::removeDatabase(QString::fromLatin1(QSqlDatabase::defaultConnection));
    return DatabaseFixture::connectToServer(QString::fromLatin1(QSqlDatabase::defaultConnection),
                                            database)
        .isOpen();
}
