// The MariaDB back end's own promises, checked on the private test server:
// the session set-up, texts compared and stored exactly as SQLite does,
// explicit id 0, long texts, refusals reported as SQL errors, two program
// instances creating datasets at once, and the same generation on both back
// ends.
#include "mainwindow/DatabaseMaintenance.h"
#include "seams/SqlDialect.h"
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString serverValue(const char* variable)
{
    return DatabaseFixture::scalar(QStringLiteral("SELECT @@SESSION.") +
                                   QString::fromLatin1(variable))
        .toString();
}

QString helperPath(const char* name)
{
    return QStringLiteral(NORVAK_TEST_BINARY_DIR "/tests/") + QString::fromLatin1(name);
}

// Runs a helper to its end and returns its standard output.
QByteArray runHelper(QProcess& helper)
{
    if (!helper.waitForFinished(120000) || helper.exitCode() != 0)
        return "helper failed: " + helper.readAllStandardError();
    return helper.readAllStandardOutput();
}

} // namespace

class MariadbTest : public QObject {
    Q_OBJECT

private slots:
    void sessionHasSqliteTextRules()
    {
        DatabaseFixture db(DatabaseFixture::Storage::Server);
        QCOMPARE(serverValue("collation_connection"), QString("utf8mb4_nopad_bin"));
        QCOMPARE(serverValue("character_set_connection"), QString("utf8mb4"));
        // One exact list, whatever the server's own modes: strict, so that a
        // value it cannot store is refused, never silently changed.
        QCOMPARE(serverValue("sql_mode"),
                 QString("NO_AUTO_VALUE_ON_ZERO,NO_BACKSLASH_ESCAPES,STRICT_TRANS_TABLES,"
                         "ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION"));
    }

    // The test server runs with modes that would read an empty text as NULL
    // and double quotes as names; the program's session is not affected.
    void serverModesDoNotChangeWhatIsStored()
    {
        DatabaseFixture db(DatabaseFixture::Storage::Server);
        const QStringList serverModes =
            DatabaseFixture::scalar("SELECT @@GLOBAL.sql_mode").toString().split(',');
        QVERIFY2(serverModes.contains("EMPTY_STRING_IS_NULL") &&
                     serverModes.contains("ANSI_QUOTES"),
                 qPrintable(serverModes.join(',')));
        DatasetBuilder(1).student({.firstName = "Ann"});
        QCOMPARE(SqlRows::query("SELECT lastName IS NULL, lastName FROM " +
                                DatasetTables::tableName(1, "students")),
                 (QList<QStringList>{{"0", ""}}));
        QCOMPARE(DatabaseFixture::scalar("SELECT \"quoted\"").toString(), QString("quoted"));
    }

    void everyTableIsInnodbWithTheBinaryCollation()
    {
        DatabaseFixture db(DatabaseFixture::Storage::Server);
        DatasetBuilder(1);
        QCOMPARE(SqlRows::query("SELECT DISTINCT engine, table_collation FROM "
                                "information_schema.tables WHERE table_schema = DATABASE()"),
                 (QList<QStringList>{{"InnoDB", "utf8mb4_nopad_bin"}}));
        QCOMPARE(SqlRows::query("SELECT DISTINCT collation_name FROM information_schema.columns "
                                "WHERE table_schema = DATABASE() AND data_type = 'longtext'"),
                 (QList<QStringList>{{"utf8mb4_nopad_bin"}}));
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM information_schema.tables WHERE "
                                         "table_schema = DATABASE()")
                     .toInt(),
                 10);
    }

    // Texts compare byte for byte: trailing spaces and case count, and a
    // backslash is an ordinary character, as in SQLite.
    void textsCompareExactly_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("other");
        QTest::newRow("trailing space") << "Smith"
                                        << "Smith ";
        QTest::newRow("case") << "smith"
                              << "Smith";
        QTest::newRow("accent") << "Müller"
                                << "Muller";
        QTest::newRow("backslash") << "back\\slash"
                                   << "backslash";
        QTest::newRow("trailing backslash") << "end\\"
                                            << "end";
    }
    void textsCompareExactly()
    {
        QFETCH(QString, stored);
        QFETCH(QString, other);
        for (const auto storage :
             {DatabaseFixture::Storage::Memory, DatabaseFixture::Storage::Server}) {
            DatabaseFixture db(storage);
            DatasetBuilder(1).student({stored, "Ann", "2008-01-01", "f"});
            DatasetBuilder::reopen(1).student({other, "Ann", "2008-01-01", "f"});
            const QString where = QStringLiteral("SELECT lastName FROM table_1_students WHERE "
                                                 "lastName = '%1'");
            QCOMPARE(SqlRows::column(where.arg(DatabaseTools::escapeSql(stored))),
                     QStringList{stored});
            QCOMPARE(SqlRows::column(where.arg(DatabaseTools::escapeSql(other))),
                     QStringList{other});
            // The dataset check finds no duplicate among the two students.
            DatabaseTools::checkDataset(1);
            QCOMPARE(SqlRows::column("SELECT lastName FROM table_1_students ORDER BY id"),
                     (QStringList{stored, other}));
        }
    }

    void explicitIdZeroStaysZero()
    {
        DatabaseFixture db(DatabaseFixture::Storage::Server);
        DatasetBuilder(1);
        QString log;
        bool error = false;
        DatabaseTools::runStatements(
            {{"INSERT INTO table_1_tags (id, tag, forceDesires) VALUES (0, 'zero', 0); "},
             {"INSERT INTO table_1_tags (tag, forceDesires) VALUES ('next', 0); "}},
            "Test", log, &error, true);
        QCOMPARE(log, QString());
        QCOMPARE(SqlRows::query("SELECT id, tag FROM table_1_tags ORDER BY id"),
                 (QList<QStringList>{{"0", "zero"}, {"1", "next"}}));
    }

    // Nothing SQLite keeps is cut or refused for its length.
    void longTextsAreKept_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("one over maxTextLength") << maxTextLength + 1;
        QTest::newRow("beyond a TEXT column") << 70000;
    }
    void longTextsAreKept()
    {
        QFETCH(int, length);
        DatabaseFixture db(DatabaseFixture::Storage::Server);
        const QString text = QString(length - 1, QChar(u'ß')) + QStringLiteral("x");
        DatasetBuilder(1).tag(text, false);
        DatabaseFixture::exec("UPDATE indexTableOfContent SET yearName = '" + text + "'");
        QCOMPARE(DatabaseFixture::scalar("SELECT tag FROM table_1_tags").toString(), text);
        QCOMPARE(DatabaseFixture::scalar("SELECT yearName FROM indexTableOfContent").toString(),
                 text);
    }

    // What the server refuses and SQLite stores ends as an SQL-Error entry.
    void refusalIsAnSqlError()
    {
        DatabaseFixture db(DatabaseFixture::Storage::Server);
        DatasetBuilder(1);
        const QString statement = "INSERT INTO table_1_tags (tag, forceDesires) VALUES ('a', "
                                  "'abc'); ";
        QString log;
        bool error = false;
        DatabaseTools::runStatements({{statement}}, "Test", log, &error, true);
        QVERIFY(error);
        QVERIFY2(log.startsWith("SQL-Error: Incorrect integer value: 'abc'"), qPrintable(log));
        QVERIFY2(log.endsWith("\nSQL-Query: " + statement + "\n\n"), qPrintable(log));
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_tags").toInt(), 0);
    }

    // Reindex and Vacuum say honestly that the server needs neither.
    void maintenanceIsNotNeeded_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("reindex") << int(DatabaseMaintenance::Kind::Reindex);
        QTest::newRow("vacuum") << int(DatabaseMaintenance::Kind::Vacuum);
    }
    void maintenanceIsNotNeeded()
    {
        QFETCH(int, kind);
        DatabaseFixture db(DatabaseFixture::Storage::Server);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes))
            .then(ScriptedDialogs::click("OK"));
        DatabaseMaintenance::run(nullptr, DatabaseMaintenance::Kind(kind));
        QCOMPARE(dialogs.prompts().size(), 2);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("Not needed on this database: the server keeps its indexes and free "
                         "space itself."));
    }

    void engineVersionNamesTheServer()
    {
        DatabaseFixture db(DatabaseFixture::Storage::Server);
        QVERIFY2(SqlDialect::engineVersion().startsWith("MariaDB: 10."),
                 qPrintable(SqlDialect::engineVersion()));
    }

    // Two program instances create datasets at the same moment: every id is
    // handed out once, a creation that lost its id to the other instance
    // fails with its message, and no dataset loses a table.
    void twoInstancesNeverShareADatasetId()
    {
        DatabaseFixture db(DatabaseFixture::Storage::Server);
        const int attempts = 25;
        QProcess first;
        QProcess second;
        first.start(helperPath("store_helper_createdatasets"),
                    {db.serverDatabase(), QString::number(attempts), "first"});
        second.start(helperPath("store_helper_createdatasets"),
                     {db.serverDatabase(), QString::number(attempts), "second"});
        const QStringList lines =
            (QString::fromUtf8(runHelper(first)) + QString::fromUtf8(runHelper(second)))
                .split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2 * attempts);
        QStringList created;
        for (const QString& line : lines) {
            if (line.startsWith("created "))
                created << line.mid(8);
            else
                QVERIFY2(line.startsWith("failed SQL-Error: Duplicate entry"), qPrintable(line));
        }
        QVERIFY(created.size() >= attempts);
        qInfo("%lld of %d creations lost their id to the other instance",
              2 * attempts - created.size(), 2 * attempts);
        created.sort();
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent ORDER BY id").size(),
                 created.size());
        QCOMPARE(QSet<QString>(created.begin(), created.end()).size(), created.size());
        QCOMPARE(SqlRows::datasetTables().size(), 8 * created.size());
        for (const QString& id : std::as_const(created))
            QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_" + id + "_tags").toInt(),
                     1);
    }

    // One dataset and seed give the same placement and log on both back ends.
    void generationIsTheSameOnBothBackEnds()
    {
        QByteArray outputs[2];
        for (int backEnd = 0; backEnd < 2; ++backEnd) {
            QProcess helper;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            if (backEnd == 1)
                environment.insert("NORVAK_TEST_BACKEND", "mariadb");
            else
                environment.remove("NORVAK_TEST_BACKEND");
            helper.setProcessEnvironment(environment);
            helper.start(helperPath("generation_helper_generate"), {"4242"});
            outputs[backEnd] = runHelper(helper);
        }
        QVERIFY2(outputs[0].contains("\nlog "), outputs[0].constData());
        QVERIFY(outputs[0].contains("\nplacement 0:"));
        QCOMPARE(outputs[1], outputs[0]);
    }
};

NORVAK_TEST_MAIN(MariadbTest)
#include "tst_mariadb.moc"
