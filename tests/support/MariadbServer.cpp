/*
 * Tells tests which database server to use and how to reach it, from environment variables and a
 * small key=value file. selected() only reads the backend switch; fromEnvironment() does the file
 * work, and hostSetting() formats its result. The file is read anew on each call, so a changed
 * variable takes effect at once.
 */
#include "support/MariadbServer.h"

#include <QFile>
#include <QMap>
#include <QTest>
#include <QTextStream>

bool MariadbServer::selected()
{
    return qgetenv("NORVAK_TEST_BACKEND") == "mariadb";
}

MariadbServer MariadbServer::fromEnvironment()
{
    const QString directory = qEnvironmentVariable("NORVAK_TEST_MARIADB");
    QFile file(directory + QStringLiteral("/server.env"));
    if (directory.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTest::qFail(qPrintable(QStringLiteral("No MariaDB test server: NORVAK_TEST_MARIADB=\"") +
                                directory + QStringLiteral("\" holds no readable server.env")),
                     __FILE__, __LINE__);
        // Callers go on after the recorded failure and get empty texts and port 0.
        return {};
    }
    QMap<QString, QString> values;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // Only the first "=" splits, so "KEY=a=b" gives the value "a=b". Lines without "=" or with
        // nothing before it are skipped.
        const int equals = int(line.indexOf(QLatin1Char('=')));
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    MariadbServer server;
    server.host = values.value(QStringLiteral("NORVAK_MYSQL_HOST"));
    server.port = values.value(QStringLiteral("NORVAK_MYSQL_PORT")).toInt();
    server.database = values.value(QStringLiteral("NORVAK_MYSQL_DATABASE"));
    server.user = values.value(QStringLiteral("NORVAK_MYSQL_USER"));
    server.password = values.value(QStringLiteral("NORVAK_MYSQL_PASSWORD"));
    return server;
}

QString MariadbServer::hostSetting() const
{
    return host + QLatin1Char(':') + QString::number(port);
}
