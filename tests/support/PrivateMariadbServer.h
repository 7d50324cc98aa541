#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// A MariaDB server of one test's own, started with
// scripts/mariadb-test-server.sh in a temporary directory, so that the test
// may kill it and start it again on the same data without touching the
// suite's shared server. While it lives, NORVAK_TEST_MARIADB names it, so
// that DatabaseFixture's server storage and connections go to it.
class PrivateMariadbServer {
public:
    PrivateMariadbServer();
    ~PrivateMariadbServer();
    PrivateMariadbServer(const PrivateMariadbServer&) = delete;
    PrivateMariadbServer& operator=(const PrivateMariadbServer&) = delete;

    bool isRunning() const { return m_pid > 0; }
    // Ends the server at once (SIGKILL), as a crash or a power loss would.
    void kill();
    // Starts it again on its data directory and port and connects the
    // program's default connection anew to the database, as a restarted
    // program would; true once that worked.
    bool restart(const QString& database);

private:
    QTemporaryDir m_dir;
    QString m_serverDir;
    QByteArray m_previousEnvironment;
    QList<QByteArray> m_command; // the server's own command line, to start it again
    qint64 m_pid = 0;
};
