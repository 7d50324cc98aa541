/*
 * Starts the application as a separate process and checks what the start leaves behind: exit code,
 * output lines, stored settings and the database file. Three tests run the helper binary through
 * ProcessHome::run, with the dialog answers given in advance, and read the dialogs back from its
 * stderr. The last test starts the real executable with QProcess and kills it after its first line
 * of output. Settings a test needs must be stored before the process starts, and the results are
 * read after it has ended.
 */
#include "support/ProcessHome.h"
#include "support/TestMain.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

QString helper()
{
    return QStringLiteral(NORVAK_TEST_BINARY_DIR "/tests/app_helper_start");
}

// Keeps the order of the output. Lines about unanswered dialogs or missing buttons pass the filter
// too, so an unexpected one makes a comparison of the list or its size fail.
QStringList dialogs(const Run& run)
{
    return run.stderrLines.filter(QRegularExpression("^(dialog|unanswered|no button|main window)"));
}

} // namespace

class ProcessTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartWithEmptyHome()
    {
        ProcessHome home;
        // The four answers are used up in the order of the four dialogs expected below: language,
        // licence, privacy, new database.
        const Run run = home.run(helper(), {"item:en - English", "Accept", "Accept", "OK"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.stdoutLines.value(0), QDir::toNativeSeparators(helper()));
        QCOMPARE(
            dialogs(run),
            QStringList({"dialog: Change Language | Select language:",
                         "dialog: Licence Terms | You are only allowed to use this software "
                         "if you accept the licence terms.",
                         "dialog: Data Privacy | You are only allowed to use this software if "
                         "you accept the data privacy policy.",
                         "dialog: Norvak | Database not found. Try to create a new database: " +
                             home.databaseFile(),
                         "main window shown"}));
        const QStringList log = run.stderrLines.filter(QRegularExpression("^(Norvak|Creating)"));
        QCOMPARE(log, QStringList({"Norvak table not found.", "Norvak version not found.",
                                   "Creating Database."}));

        QVERIFY(QFileInfo(home.databaseFile()).isFile());
        {
            // The connection and the query live in this block because QSqlDatabase::removeDatabase
            // needs them gone; with a handle still alive Qt warns that the connection is in use.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(home.databaseFile());
            QVERIFY(db.open());
            QStringList tables = db.tables();
            tables.sort();
            // SQLite adds sqlite_sequence itself as soon as a table uses AUTOINCREMENT. The list
            // is sorted first, so the order of creation does not matter.
            QCOMPARE(tables, QStringList({"Norvak", "indexTableOfContent", "sqlite_sequence"}));
            QSqlQuery query(db);
            QVERIFY(query.exec("SELECT version FROM Norvak"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 7);
            QVERIFY(!query.next());
            QVERIFY(query.exec("SELECT COUNT(*) FROM indexTableOfContent") && query.next());
            QCOMPARE(query.value(0).toInt(), 0);
        }
        QSqlDatabase::removeDatabase("check");

        QCOMPARE(home.stored("Language").toString(), QString("en"));
        QCOMPARE(home.stored("Terms of a licence").toString(), QString("accepted"));
        QCOMPARE(home.stored("Data Privacy").toString(), QString("accepted"));
        // The window moved the counter on when it opened, the close once more.
        QCOMPARE(home.stored("MainWindow/seed").toInt(), 3);
    }

    void rejectionEndsWithZeroAndStoresNothing()
    {
        ProcessHome home;
        // The language picked first already applies to the next dialog, so its button must be
        // named in German.
        const Run run = home.run(helper(), {"item:de - German", "Ablehnen"});
        QCOMPARE(run.exitCode, 0);
        // Only the part before the first separator is compared, not the message. If the line is
        // absent, value(1) gives an empty string and the check fails without reading past the
        // list.
        QCOMPARE(dialogs(run).value(1).section(" | ", 0, 0), QString("dialog: Lizenzbedingungen"));
        QCOMPARE(dialogs(run).size(), 2);
        QVERIFY(!QFileInfo::exists(home.databaseFile()));
        QVERIFY(!home.stored("Terms of a licence").isValid());
    }

    void unopenableDatabaseEndsWithOne()
    {
        ProcessHome home;
        QDir().mkpath(home.databaseFile()); // a directory where the file should be
        // With these three answers stored, the database error is the first dialog to come up, and
        // one "OK" is enough.
        home.store(
            {{"Language", "en"}, {"Terms of a licence", "accepted"}, {"Data Privacy", "accepted"}});
        const Run run = home.run(helper(), {"OK"});
        QCOMPARE(run.exitCode, 1);
        // The filter lets the main window line through as well, so a size of one also proves that
        // no window was shown.
        QCOMPARE(dialogs(run).size(), 1);
        QVERIFY(dialogs(run).value(0).startsWith("dialog: Database Error | "));
        QVERIFY(run.stderrLines.contains("Create connection failed."));
        QCOMPARE(home.stored("Database Type").toString(), QString("Memory"));
    }

    void programPrintsItsPathFirst()
    {
        // The real executable, stopped at its first dialog: the path line
        // comes before any question about backup, terms or database.
        ProcessHome home;
        home.store({{"Language", "en"}});
        const QString program = QStringLiteral(NORVAK_TEST_BINARY_DIR "/norvak");
        QProcess process;
        process.setProcessEnvironment(home.environment());
        process.setWorkingDirectory(home.path());
        process.start(program);
        QVERIFY(process.waitForStarted());
        QByteArray out;
        // The path may arrive in pieces, so they are gathered up to the line end. The wait returns
        // false after 30 seconds or when the process has ended, which ends the loop too.
        while (!out.contains('\n') && process.waitForReadyRead(30000))
            out += process.readAllStandardOutput();
        // Nobody answers the dialog, so the process would not end by itself. Waiting after the
        // kill keeps the QProcess from being destroyed while its process still runs.
        process.kill();
        process.waitForFinished();
        QCOMPARE(QString::fromLocal8Bit(out), QDir::toNativeSeparators(program) + "\n");
        QVERIFY(!QFileInfo::exists(home.databaseFile()));
    }
};

NORVAK_TEST_MAIN(ProcessTest)
#include "tst_process.moc"
