// The program itself on the "MySQL Database" type: started against the
// private MariaDB test server it creates the schema, imports a directory of
// Norvak csv files and generates it; a second start lists the dataset; a
// server that is down ends the first start with the driver's message.
#include "seams/SqlDialect.h"
#include "settings/DatabaseConnection.h"
#include "support/DatabaseFixture.h"
#include "support/MariadbServer.h"
#include "support/ProcessHome.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QDir>
#include <QSqlDatabase>
#include <QTcpServer>

namespace {

// The path is put together at compile time: the macro and the text behind it are adjacent
// literals.
QString helper()
{
    return QStringLiteral(NORVAK_TEST_BINARY_DIR "/tests/app_helper_start");
}

QString benchDirectory()
{
    // The candidates are tried in order, the environment variable first. One counts only if it has
    // a "medium" directory, so a variable pointing elsewhere falls through to the next. Without
    // the check for empty, an unset variable would test "/medium" at the root of the file system.
    for (const QString& candidate : {qEnvironmentVariable("NORVAK_BENCH_DIR"),
                                     QStringLiteral(NORVAK_SOURCE_DIR "/../shared/bench"),
                                     QStringLiteral(NORVAK_SOURCE_DIR "/../../shared/bench")})
        if (!candidate.isEmpty() && QDir(candidate + "/medium").exists())
            return candidate;
    return QString();
}

// Settings of a started program that reaches the server as host:port.
void storeServerSettings(const ProcessHome& home, const QString& host, const QString& database,
                         const QString& user)
{
    // Language and both consents are stored in advance, so the password prompt is the first dialog
    // the program shows. The password is left out, since the user has to enter it.
    home.store({{"Language", "en"},
                {"Terms of a licence", "accepted"},
                {"Data Privacy", "accepted"},
                {"Database Type", "MySQL Database"},
                {"MySQL Host", host},
                {"MySQL Database", database},
                {"MySQL User", user}});
}

QStringList linesStarting(const Run& run, const QString& start)
{
    // The start is escaped because it may hold a "|". Unescaped, "dataset: 1 | " would be two
    // alternatives, the second a single space, and would match nearly any line.
    return run.stderrLines.filter(QRegularExpression("^" + QRegularExpression::escape(start)));
}

} // namespace

class MariadbStartTest : public QObject {
    Q_OBJECT

private slots:
    // The program's own connection set-up asks for the password and gives
    // the session the text rules of SQLite; the schema check then creates
    // the schema with the server's table texts.
    void connectionSetsUpTheSession()
    {
        const MariadbServer server = MariadbServer::fromEnvironment();
        QString database;
        {
            // The fixture is needed only to reach the server and create a second, empty database.
            // Its block ends before createConnection, so the queries further down run on the
            // connection the program set up itself.
            DatabaseFixture db(DatabaseFixture::Storage::Server, false);
            database = db.serverDatabase() + "_own";
            DatabaseFixture::exec("CREATE DATABASE " + database);
        }
        StartupHarness::store("Database Type", "MySQL Database");
        StartupHarness::store("MySQL Host", server.hostSetting());
        StartupHarness::store("MySQL Database", database);
        StartupHarness::store("MySQL User", server.user);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText(server.password));
        QVERIFY(createConnection());
        QCOMPARE(dialogs.lastPrompt().text, QString("Enter MySQL Database Password:"));
        // A binary collation without padding tells upper from lower case and "a" from "a ", as
        // SQLite does by default.
        QCOMPARE(DatabaseFixture::scalar("SELECT @@SESSION.collation_connection").toString(),
                 QString("utf8mb4_nopad_bin"));
        // NO_BACKSLASH_ESCAPES makes a backslash in a text an ordinary character, and
        // NO_AUTO_VALUE_ON_ZERO lets a 0 be stored in an auto-increment column. The modes are
        // compared as one string, so their order counts too.
        QCOMPARE(DatabaseFixture::scalar("SELECT @@SESSION.sql_mode").toString(),
                 QString("NO_AUTO_VALUE_ON_ZERO,NO_BACKSLASH_ESCAPES,STRICT_TRANS_TABLES,"
                         "ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION"));
        QCOMPARE(checkSchemaVersion(), SchemaCheck::Passed);
        QCOMPARE(DatabaseFixture::scalar("SELECT version FROM Norvak").toInt(), 7);
        QVERIFY(SqlDialect::tableExists("indexTableOfContent"));
        // This database is the test's own, not the fixture's, so it is dropped here while the
        // connection is still open.
        DatabaseFixture::exec("DROP DATABASE " + database);
        // The temporary handle is gone at the end of this statement; removeDatabase warns if a
        // connection is still in use.
        QSqlDatabase::database().close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        QCOMPARE(StartupHarness::stored("MySQL Password"), QVariant());
    }

    void programWorksOnTheServer()
    {
        const QString bench = benchDirectory();
        if (bench.isEmpty())
            QSKIP("The bench datasets are not there (set NORVAK_BENCH_DIR).");
        const MariadbServer server = MariadbServer::fromEnvironment();
        DatabaseFixture db(DatabaseFixture::Storage::Server, false);
        ProcessHome home;
        storeServerSettings(home, server.hostSetting(), db.serverDatabase(), server.user);
        home.setVariable("NORVAK_HELPER_IMPORT", bench + "/medium");
        // Each argument answers one dialog, in the order in which they appear; "item:" marks a
        // text to enter.
        const Run first = home.run(helper(), {"item:" + server.password});
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(linesStarting(first, "dialog: ").value(0),
                 QString("dialog: Norvak | Enter MySQL Database Password:"));
        QVERIFY(first.stderrLines.contains("Creating Database."));
        QVERIFY2(first.stderrLines.contains("generated: complete 1558/1558"),
                 qPrintable(first.stderrLines.join('\n')));
        QCOMPARE(SqlRows::column("SELECT version FROM Norvak"), QStringList{"7"});
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent"), QStringList{"1"});
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_elections").toInt(), 1500);
        // The password is asked for, never stored.
        QVERIFY(!QFile(home.settingsFile()).readAll().contains(server.password.toUtf8()));

        // A fresh home carries nothing over from the first run, and the import variable is not
        // set. The dataset listed below can therefore only come from the server.
        ProcessHome second;
        storeServerSettings(second, server.hostSetting(), db.serverDatabase(), server.user);
        const Run next = second.run(helper(), {"item:" + server.password});
        QCOMPARE(next.exitCode, 0);
        QVERIFY(!next.stderrLines.contains("Creating Database."));
        QCOMPARE(linesStarting(next, "dataset: ").size(), 1);
        QVERIFY2(linesStarting(next, "dataset: 1 | ").size() == 1,
                 qPrintable(next.stderrLines.join('\n')));
    }

    void downServerEndsWithTheDriversMessage()
    {
        // A port on which nothing listens any more.
        QTcpServer probe;
        // Without a port number the system picks a free one. Closing the probe frees it again, so
        // the program's connection is refused.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        ProcessHome home;
        storeServerSettings(home, "127.0.0.1:" + QString::number(port), "norvak", "norvak");
        // The second answer closes the error box that follows the password prompt.
        const Run run = home.run(helper(), {"item:secret", "OK"});
        QCOMPARE(run.exitCode, 1);
        const QStringList shown = linesStarting(run, "dialog: ");
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.at(1).startsWith("dialog: Database Error | Can't connect to server on "
                                        "'127.0.0.1'"),
                 qPrintable(shown.at(1)));
        QVERIFY(run.stderrLines.contains("Create connection failed."));
        // A failed connection must end the start before the program's directory is created in the
        // home.
        QVERIFY(!QDir(home.path() + "/Norvak").exists());
    }
};

NORVAK_TEST_MAIN(MariadbStartTest)
#include "tst_mariadbstart.moc"
