/*
 * Checks how the program opens its database and judges the schema found there, with real SQLite
 * files and with a MySQL host where no server answers. A test prepares the settings and often a
 * database file, queues the dialog answers, and calls createConnection() before
 * checkSchemaVersion(), because the latter works on the default connection. Results are read from
 * the dialogs, from the stored settings and by queries over that same default connection. A
 * database that fails to open or to be checked is expected to leave "Memory" as the stored type,
 * so that the next start does not run into it again.
 */
#include "settings/AppSettings.h"
#include "settings/DatabaseConnection.h"
#include "support/Capture.h"
#include "support/ContextTranslator.h"
#include "support/MemoryCredentialStore.h"
#include "support/ScriptedDialogs.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// The expected texts are compared as a whole, so a change of wording in the program has to be made
// here as well.
const QString memoryWarning =
    QStringLiteral("The database is stored in the memory only. This is very fast, but it "
                   "doesn't save the database after closing Norvak.\nPlease select an other "
                   "database in the settings if you want to store the data.");
const QString unknownWarning =
    QStringLiteral("Unknown Database Type. Norvak will use the memory now.\nPlease select an "
                   "other database in the settings if you want to store the data.");

// Sorted, so that a comparison does not depend on the order in which the driver lists the tables.
QStringList tables()
{
    QStringList names = QSqlDatabase::database().tables();
    names.sort();
    return names;
}

// A failed statement and a result without rows both give an invalid QVariant, and toInt() turns
// that into 0. A count expected to be 0 therefore needs another check that the table exists.
QVariant scalar(const QString& statement)
{
    QSqlQuery query;
    return query.exec(statement) && query.next() ? query.value(0) : QVariant();
}

// By default a failing QVERIFY2 leaves only this helper; the test is marked as failed, but its
// caller runs on.
void exec(const QString& statement)
{
    QSqlQuery query;
    QVERIFY2(query.exec(statement), qPrintable(statement));
}

// Changes into a fresh working directory while it lives.
class WorkingDirectory {
public:
    WorkingDirectory() : m_saved(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    // The body runs before the members are destroyed, so the process has already left the
    // temporary folder when m_dir removes it. Some platforms refuse to delete a current directory.
    ~WorkingDirectory() { QDir::setCurrent(m_saved); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_saved;
};

} // namespace

class DatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    // The type is matched exactly: "memory" in small letters is unknown, though it ends in memory
    // too. An empty value and an absent one differ: empty means memory with a warning, absent
    // means the SQLite file without one.
    void databaseTypes_data()
    {
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("inMemory");
        QTest::newRow("empty") << QVariant("") << memoryWarning << true;
        QTest::newRow("Memory") << QVariant("Memory") << memoryWarning << true;
        QTest::newRow("memory is unknown") << QVariant("memory") << unknownWarning << true;
        QTest::newRow("other text") << QVariant("Oracle") << unknownWarning << true;
        QTest::newRow("SQLite File") << QVariant("SQLite File") << QString() << false;
        QTest::newRow("absent means SQLite File") << QVariant() << QString() << false;
    }
    void databaseTypes()
    {
        QFETCH(QVariant, type);
        QFETCH(QString, warning);
        QFETCH(bool, inMemory);
        if (type.isValid())
            StartupHarness::store("Database Type", type);
        // Made in each row, so that the two file rows find a database and open no box about a
        // missing one.
        StartupHarness::createDatabaseFile(StartupHarness::defaultDatabaseFile(), 7);
        ScriptedDialogs dialogs;
        if (!warning.isEmpty())
            dialogs.then(ScriptedDialogs::click("OK"));
        QVERIFY(createConnection());
        if (!warning.isEmpty()) {
            QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
            QCOMPARE(dialogs.lastPrompt().text, warning);
        }
        const QSqlDatabase db = QSqlDatabase::database();
        QVERIFY(db.isOpen());
        QCOMPARE(db.driverName(), QString("QSQLITE"));
        QCOMPARE(db.databaseName(),
                 inMemory ? QString(":memory:") : StartupHarness::defaultDatabaseFile());
        // The memory rows start without tables, so here the check has to create the schema before
        // it can pass.
        QCOMPARE(checkSchemaVersion(), SchemaCheck::Passed);
        // An unknown type is only replaced for this run; the setting keeps what the user had, and
        // an absent one stays absent.
        QCOMPARE(StartupHarness::stored("Database Type"), type); // unchanged
    }

    void freshFileGetsItsFolderAndSchema()
    {
        MessageCapture log;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        // This step creates the folder and opens the file; the tables come only with
        // checkSchemaVersion() below.
        QVERIFY(createConnection());
        const QString file = StartupHarness::defaultDatabaseFile();
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text,
                 "Database not found.\nTry to create a new database:\n" + file);
        QVERIFY(QDir(QDir::homePath() + "/Norvak").exists());
        QCOMPARE(checkSchemaVersion(), SchemaCheck::Passed);
        // The filter drops unrelated messages. What remains must match in order: the missing
        // table, the missing version, then the creation.
        QCOMPARE(log.messages().filter(QRegularExpression("^Norvak|^Creating")),
                 QStringList({"Norvak table not found.", "Norvak version not found.",
                              "Creating Database."}));
        // SQLite adds sqlite_sequence by itself as soon as a table uses AUTOINCREMENT.
        QCOMPARE(tables(), QStringList({"Norvak", "indexTableOfContent", "sqlite_sequence"}));
        QCOMPARE(scalar("SELECT COUNT(*) FROM Norvak").toInt(), 1);
        QCOMPARE(scalar("SELECT version FROM Norvak").toInt(), 7);
        QCOMPARE(scalar("SELECT COUNT(*) FROM indexTableOfContent").toInt(), 0);
        // A database file has 0 bytes until something is written, so this shows that the schema
        // has reached the disk.
        QVERIFY(QFileInfo(file).size() > 0);
    }

    void bareFileNameCreatesNoFolder()
    {
        // A bare name is resolved against the current directory, so the test moves to a temporary
        // one and leaves no file where it was started.
        WorkingDirectory cwd;
        StartupHarness::store("SQLite File", "plain.dat");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        QVERIFY(createConnection());
        QCOMPARE(checkSchemaVersion(), SchemaCheck::Passed);
        QVERIFY(QFileInfo(cwd.path() + "/plain.dat").isFile());
    }

    void nestedFolderIsCreated()
    {
        QTemporaryDir dir;
        // None of the folders a, b and c exists yet, so the whole chain has to be created.
        const QString file = dir.filePath("a/b/c/school.dat");
        StartupHarness::store("SQLite File", file);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        QVERIFY(createConnection());
        QCOMPARE(checkSchemaVersion(), SchemaCheck::Passed);
        QVERIFY(QFileInfo(file).isFile());
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "directory";
        QTest::newRow("garbage file") << "garbage";
        QTest::newRow("folder cannot be created") << "blocked";
    }
    void openFailures()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString file = dir.filePath("database.dat");
        QByteArray garbage;
        if (kind == "directory") {
            // A folder takes the name of the database file: the path exists, so nothing is
            // reported as missing, but it cannot be opened.
            QDir().mkpath(file);
        } else if (kind == "garbage") {
            // The bytes are the same in each run and begin with 11, 48, 85. An SQLite file begins
            // with the letter S (83), so this cannot pass for one.
            for (int i = 0; i < 4096; ++i)
                garbage.append(char((i * 37 + 11) % 251));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(garbage);
        } else {
            // A plain file stands where the folder should be, so the folder cannot be created.
            QFile out(dir.filePath("plain"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            file = dir.filePath("plain/database.dat");
        }
        StartupHarness::store("SQLite File", file);
        ScriptedDialogs dialogs;
        // Only in this row does the path not exist, so only here does the question about a new
        // database come before the error.
        if (kind == "blocked")
            dialogs.then(ScriptedDialogs::click("OK")); // "Database not found."
        dialogs.then(ScriptedDialogs::click("OK"));
        // The garbage file too must be turned down here, before any schema check could write to
        // it.
        QVERIFY(!createConnection());
        QCOMPARE(dialogs.lastPrompt().title, QString("Database Error"));
        QVERIFY(!dialogs.lastPrompt().text.trimmed().isEmpty());
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("Memory"));
        if (kind == "garbage") {
            QFile in(file);
            QVERIFY(in.open(QIODevice::ReadOnly));
            // The file may belong to another program, so the failed attempt must leave it byte for
            // byte as it was.
            QCOMPARE(in.readAll(), garbage);
        }
    }

    void otherVersions_data()
    {
        QTest::addColumn<QVariant>("version");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("hint");
        const QString older = "Use an older Norvak version if you need to read values from this "
                              "old database.";
        QTest::newRow("6") << QVariant(6) << "6" << older;
        QTest::newRow("8") << QVariant(8) << "8"
                           << "Use a newer Norvak version if you need to read values from this "
                              "database.";
        // A text that is no number is read as 0, which is below 7 and so gets the hint for older
        // databases.
        QTest::newRow("abc") << QVariant("abc") << "0" << older;
    }
    void otherVersions()
    {
        QFETCH(QVariant, version);
        QFETCH(QString, found);
        QFETCH(QString, hint);
        const QString file = StartupHarness::defaultDatabaseFile();
        StartupHarness::createDatabaseFile(file, version);
        // Opening succeeds for any version and needs no answer; the version is judged only by
        // checkSchemaVersion().
        QVERIFY(createConnection());
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK")).then(ScriptedDialogs::click("No"));
        QCOMPARE(checkSchemaVersion(), SchemaCheck::OtherVersion);
        const Prompt warning = dialogs.prompts().at(0);
        QCOMPARE(warning.title, QString("Norvak"));
        QCOMPARE(warning.text, "Norvak can't open the database, because this version use a "
                               "different database stucture. Found version " +
                                   found +
                                   ". Need version 7. Please restart Norvak and create a new "
                                   "database.\n" +
                                   hint);
        const Prompt question = dialogs.prompts().at(1);
        QCOMPARE(question.title, QString());
        QCOMPARE(question.text,
                 QString("Norvak will try to start the same database as soon as you restart "
                         "Norvak."));
        QCOMPARE(question.informativeText,
                 QString("Do you want to create a new database after the next restart?"));
        // Neither the warning nor the answer may change the foreign database.
        QCOMPARE(scalar("SELECT version FROM Norvak"), version);
        // No stores nothing. The type stays absent, which means the SQLite file, so the next start
        // opens the same database again.
        QVERIFY(!StartupHarness::isStored("Database Type"));
    }

    // The boxes titled "Norvak" translate their title like their text; only
    // the password question keeps it as it is.
    void boxTitlesAreTranslated_data()
    {
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<QVariant>("version");
        QTest::addColumn<bool>("schemaQuestion");
        QTest::newRow("memory warning") << QVariant("Memory") << QVariant() << false;
        QTest::newRow("unknown type") << QVariant("Oracle") << QVariant() << false;
        QTest::newRow("file not found") << QVariant("SQLite File") << QVariant() << false;
        QTest::newRow("other version") << QVariant("SQLite File") << QVariant(6) << true;
    }
    void boxTitlesAreTranslated()
    {
        QFETCH(QVariant, type);
        QFETCH(QVariant, version);
        QFETCH(bool, schemaQuestion);
        StartupHarness::store("Database Type", type);
        // The "file not found" row has no version and so gets no file, which is what brings up its
        // box.
        if (version.isValid())
            StartupHarness::createDatabaseFile(StartupHarness::defaultDatabaseFile(), version);
        const ContextTranslator translator({"Norvak"});
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        // The other version opens a second box, the question about a new database, which has an
        // empty title. For that reason only the first prompt is compared below.
        if (schemaQuestion)
            dialogs.then(ScriptedDialogs::click("No"));
        QVERIFY(createConnection());
        if (schemaQuestion)
            QCOMPARE(checkSchemaVersion(), SchemaCheck::OtherVersion);
        QCOMPARE(dialogs.prompts().first().title, ContextTranslator::marked("Norvak", "QObject"));
    }

    void yesSwitchesTheNextStartToMemory()
    {
        StartupHarness::createDatabaseFile(StartupHarness::defaultDatabaseFile(), 6);
        StartupHarness::store("SQLite File", StartupHarness::defaultDatabaseFile());
        QVERIFY(createConnection());
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK")).then(ScriptedDialogs::click("Yes"));
        QCOMPARE(checkSchemaVersion(), SchemaCheck::OtherVersion);
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("Memory"));
        // Only the type is switched; the path stays, so that the user can return to the old file.
        QCOMPARE(StartupHarness::stored("SQLite File").toString(),
                 StartupHarness::defaultDatabaseFile());
    }

    void lostVersionTableKeepsTheDatasets()
    {
        // An invalid version gives a file with the datasets table but without the version table.
        StartupHarness::createDatabaseFile(StartupHarness::defaultDatabaseFile(), QVariant());
        QVERIFY(createConnection());
        exec("INSERT INTO indexTableOfContent (importDate, importTime, yearName, comment) "
             "VALUES ('2026-09-01', '08:00:00', 'Q1', 'kept')");
        // Creating the schema again must add what is missing and leave an existing datasets table
        // alone; the row inserted above shows whether it does.
        QCOMPARE(checkSchemaVersion(), SchemaCheck::Passed);
        QCOMPARE(scalar("SELECT comment FROM indexTableOfContent").toString(), QString("kept"));
        QCOMPARE(scalar("SELECT version FROM Norvak").toInt(), 7);
    }

    void emptyVersionTableIsRecreated()
    {
        StartupHarness::createDatabaseFile(StartupHarness::defaultDatabaseFile(), 7);
        QVERIFY(createConnection());
        exec("DELETE FROM Norvak");
        MessageCapture log;
        QCOMPARE(checkSchemaVersion(), SchemaCheck::Passed);
        // The table is there and only its row is gone, so just the second of the two messages may
        // appear.
        QVERIFY(!log.contains("Norvak table not found."));
        QVERIFY(log.contains("Norvak version not found."));
        // Exactly one row, so that the recreated version is not added twice.
        QCOMPARE(scalar("SELECT COUNT(*) FROM Norvak").toInt(), 1);
        QCOMPARE(scalar("SELECT version FROM Norvak").toInt(), 7);
    }

    void unreadableVersionTableIsADatabaseError()
    {
        const QString file = StartupHarness::defaultDatabaseFile();
        QDir().mkpath(QFileInfo(file).absolutePath());
        StartupHarness::store("SQLite File", file);
        {
            // The file is prepared over a connection with its own name, so that the default
            // connection is left for createConnection(). The block matters: removeDatabase()
            // expects that no QSqlDatabase or query object still uses the connection.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "setup");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            // The table has the right name but no version column, so reading the version fails as
            // a statement instead of finding no row.
            QSqlQuery(db).exec("CREATE TABLE Norvak (id INTEGER, release TEXT)");
        }
        QSqlDatabase::removeDatabase("setup");
        QVERIFY(createConnection());
        MessageCapture log;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        // A failed read must not be taken for a missing version; that would start the creation of
        // a schema over a table nobody understood.
        QCOMPARE(checkSchemaVersion(), SchemaCheck::Failed);
        QCOMPARE(dialogs.lastPrompt().title, QString("Database Error"));
        QVERIFY(dialogs.lastPrompt().text.contains("version"));
        QVERIFY(!log.contains("Creating Database."));
        QCOMPARE(tables(), QStringList({"Norvak"})); // left as it was
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("Memory"));
    }

    void createDatabaseReportsFailure()
    {
        const QString file = StartupHarness::defaultDatabaseFile();
        StartupHarness::createDatabaseFile(file, QVariant());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
            db.setDatabaseName(file);
            // The default connection is opened here by hand and read-only, so that each attempt to
            // create a table fails while reading still works.
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
            QVERIFY(db.open());
        }
        QString error;
        QVERIFY(!createDatabase(&error));
        QVERIFY(!error.isEmpty());
        // The failed creation leaves the tables as they were.
        QCOMPARE(tables(), QStringList({"indexTableOfContent", "sqlite_sequence"}));

        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        // The version table is missing, so the check itself tries to create the schema, fails in
        // the same way and must show the very text that createDatabase() returned.
        QCOMPARE(checkSchemaVersion(), SchemaCheck::Failed);
        QCOMPARE(dialogs.lastPrompt().title, QString("Database Error"));
        QCOMPARE(dialogs.lastPrompt().text, error);
    }

    void mysqlWithoutServer_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("password given") << "secret";
        // A null text stands for cancelling the question; an empty but non-null one would mean an
        // empty entry.
        QTest::newRow("password cancelled") << QString();
    }
    void mysqlWithoutServer()
    {
        QFETCH(QString, password);
        {
            // The test needs a refused connection, so it is skipped when something accepts one on
            // this port. The block closes the probe before the start.
            QTcpSocket probe;
            probe.connectToHost("127.0.0.1", 3306);
            if (probe.waitForConnected(500))
                QSKIP("a server listens on the MySQL port of this machine");
        }
        WorkingDirectory cwd;
        // Language, licence and privacy are settled in advance, so that the password question is
        // the first dialog of the start.
        StartupHarness::store("Language", "en");
        StartupHarness::store("Terms of a licence", "accepted");
        StartupHarness::store("Data Privacy", "accepted");
        StartupHarness::store("Database Type", "MySQL Database");
        StartupHarness::store("MySQL Host", "127.0.0.1");
        StartupHarness::store("MySQL Database", "school");
        StartupHarness::store("MySQL User", "norvak");
        MemoryCredentialStore credentials;
        MessageCapture log;
        const ContextTranslator translator({"Norvak"});
        ScriptedDialogs dialogs;
        dialogs.then([&](QDialog& dialog) {
            auto* input = qobject_cast<QInputDialog*>(&dialog);
            QVERIFY(input);
            QCOMPARE(input->textEchoMode(), QLineEdit::Password);
            // The field must open empty and not show a password from anywhere else.
            QCOMPARE(input->textValue(), QString());
            if (password.isNull()) {
                input->reject();
                return;
            }
            input->setTextValue(password);
            input->accept();
        });
        // In both rows an error box follows: cancelling the question does not end the start
        // quietly.
        dialogs.then(ScriptedDialogs::click("OK"));
        QCOMPARE(StartupHarness::start().exitCode, 1);
        const Prompt ask = dialogs.prompts().at(0);
        QCOMPARE(ask.title, QString("Norvak"));
        QCOMPARE(ask.text, QString("Enter MySQL Database Password:"));
        // With false the connection is only looked up. The default would try to open it again, and
        // the error compared below would no longer be the one from the start.
        const QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        QCOMPARE(db.driverName(), QString("QMYSQL"));
        QCOMPARE(db.hostName(), QString("127.0.0.1"));
        QCOMPARE(db.databaseName(), QString("school"));
        QCOMPARE(db.userName(), QString("norvak"));
        QCOMPARE(dialogs.lastPrompt().title, QString("Database Error"));
        QCOMPARE(dialogs.lastPrompt().text, db.lastError().text());
        QVERIFY(dialogs.lastPrompt().text.contains("Can't connect"));
        QVERIFY(log.contains("Create connection failed."));
        // The next start falls back to memory and does not wait for the same server again.
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("Memory"));
        QVERIFY(QDir(cwd.path()).isEmpty()); // no SQLite file named like the database
        // The typed password may be used for the connection but must not end up in the settings
        // file.
        QVERIFY(!StartupHarness::settingsFileContents().contains("secret"));
    }
};

NORVAK_TEST_MAIN(DatabaseTest)
#include "tst_database.moc"
