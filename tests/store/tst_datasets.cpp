/*
 * Tests creating and deleting datasets through DatabaseTools, judging the result by what is left
 * in the database: the eight tables of a dataset, its row in indexTableOfContent, the log text and
 * the dialogs. A typical test seeds index rows or whole datasets, makes the call, then compares
 * SqlRows::datasetTables() and indexIds() with the names tablesOf() computes. The fixture in m_db
 * is renewed for every test run, so the exact ids expected here depend on starting from an empty
 * index. Watches and scripted dialogs have to exist before the call they observe, because the
 * dialogs open and close inside it. Some tests apply to one back end and skip on the other.
 */
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ProgressWatch.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestClock.h"
#include "support/TestMain.h"

#include <QSqlQuery>

namespace {

// Adds only the index row and no tables, so a test can steer which id the next creation picks
// without building a dataset.
void addIndexRow(int id)
{
    // arg() replaces every occurrence of the lowest-numbered marker, so one argument fills both
    // places: id 5 is stored with yearName 'Q5'.
    DatabaseFixture::exec(QStringLiteral("INSERT INTO indexTableOfContent (id, importDate, "
                                         "importTime, yearName, comment) VALUES (%1, "
                                         "'2026-01-01', '08:00:00', 'Q%1', '')")
                              .arg(id));
}

// Gives the complete set of table names one dataset should own, for comparison with what the
// database lists.
QStringList tablesOf(int id)
{
    QStringList names;
    for (const QString& suffix : DatasetTables::suffixes())
        names << DatasetTables::tableName(id, suffix);
    // List comparison depends on order. suffixes() begins with elections and courses, while by
    // name courses comes before elections.
    names.sort();
    return names;
}

// Ids come back as text in numeric order, so they compare directly with literals such as {"1",
// "3"}.
QStringList indexIds()
{
    return SqlRows::column(QStringLiteral("SELECT id FROM indexTableOfContent ORDER BY id"));
}

// The CREATE texts as the schema defines them, for dataset 12.
const QList<QPair<QString, QString>> expectedSchema{
    {"table_12_elections",
     "CREATE TABLE table_12_elections (id INTEGER PRIMARY KEY AUTOINCREMENT, lastName "
     "VARCHAR(100) NOT NULL, firstName VARCHAR(100) NOT NULL, birthday VARCHAR(100) NOT NULL, "
     "subject VARCHAR(100) NOT NULL, hours INTEGER NOT NULL, tag VARCHAR(100) NOT NULL, desire "
     "VARCHAR(100) NOT NULL); "},
    {"table_12_courses",
     "CREATE TABLE table_12_courses (id INTEGER PRIMARY KEY AUTOINCREMENT, subject VARCHAR(100) "
     "NOT NULL, course VARCHAR(100) NOT NULL, teacher VARCHAR(100) NOT NULL, hours INTEGER NOT "
     "NULL, room VARCHAR(100) NOT NULL, tag VARCHAR(100) NOT NULL, minStudents INTEGER NOT NULL, "
     "maxStudents INTEGER NOT NULL, minStudentsInternal INTEGER NOT NULL, maxStudentsInternal "
     "INTEGER NOT NULL, sameStartingTime INTEGER NOT NULL, fixedLine INTEGER NOT NULL, fixedLine2 "
     "INTEGER NOT NULL); "},
    {"table_12_subjects",
     "CREATE TABLE table_12_subjects (id INTEGER PRIMARY KEY AUTOINCREMENT, subject VARCHAR(100) "
     "NOT NULL, hours INTEGER NOT NULL, maxPerLine INTEGER NOT NULL, allocateTwoLines BOOLEAN NOT "
     "NULL, forceDesires BOOLEAN NOT NULL, minStudents INTEGER NOT NULL, maxStudents INTEGER NOT "
     "NULL, maxLower INTEGER NOT NULL, maxHigher INTEGER NOT NULL); "},
    {"table_12_hours",
     "CREATE TABLE table_12_hours (id INTEGER PRIMARY KEY AUTOINCREMENT, hours INTEGER NOT NULL, "
     "placeInto INTEGER NOT NULL, maxLines INTEGER NOT NULL, maxSubjectConflicts INTEGER NOT "
     "NULL, maxCourseConflicts INTEGER NOT NULL, minStudents INTEGER NOT NULL, maxStudents "
     "INTEGER NOT NULL, maxLower INTEGER NOT NULL, maxHigher INTEGER NOT NULL, prefix "
     "VARCHAR(100) NOT NULL, suffix VARCHAR(100) NOT NULL, export VARCHAR(100) NOT NULL, export2 "
     "VARCHAR(100) NOT NULL); "},
    {"table_12_hours_max_courses_per_line",
     "CREATE TABLE table_12_hours_max_courses_per_line ("
     "id INTEGER PRIMARY KEY AUTOINCREMENT, hours INTEGER NOT NULL, "
     "line1 INTEGER NOT NULL, line2 INTEGER NOT NULL, "
     "line3 INTEGER NOT NULL, line4 INTEGER NOT NULL, "
     "line5 INTEGER NOT NULL, line6 INTEGER NOT NULL, "
     "line7 INTEGER NOT NULL, line8 INTEGER NOT NULL, "
     "line9 INTEGER NOT NULL, line10 INTEGER NOT NULL, "
     "line11 INTEGER NOT NULL, line12 INTEGER NOT NULL, "
     "line13 INTEGER NOT NULL, line14 INTEGER NOT NULL, "
     "line15 INTEGER NOT NULL, line16 INTEGER NOT NULL, "
     "line17 INTEGER NOT NULL, line18 INTEGER NOT NULL, "
     "line19 INTEGER NOT NULL, line20 INTEGER NOT NULL, "
     "line21 INTEGER NOT NULL, line22 INTEGER NOT NULL, "
     "line23 INTEGER NOT NULL, line24 INTEGER NOT NULL, "
     "line25 INTEGER NOT NULL); "},
    {"table_12_students",
     "CREATE TABLE table_12_students (id INTEGER PRIMARY KEY AUTOINCREMENT, lastName VARCHAR(100) "
     "NOT NULL, firstName VARCHAR(100) NOT NULL, birthday VARCHAR(100) NOT NULL, sex VARCHAR(100) "
     "NOT NULL); "},
    {"table_12_students_not_together",
     "CREATE TABLE table_12_students_not_together (id INTEGER PRIMARY KEY AUTOINCREMENT, "
     "lastName1 VARCHAR(100) NOT NULL, firstName1 VARCHAR(100) NOT NULL, birthday1 VARCHAR(100) "
     "NOT NULL, sex1 VARCHAR(100) NOT NULL, lastName2 VARCHAR(100) NOT NULL, firstName2 "
     "VARCHAR(100) NOT NULL, birthday2 VARCHAR(100) NOT NULL, sex2 VARCHAR(100) NOT NULL); "},
    {"table_12_tags", "CREATE TABLE table_12_tags (id INTEGER PRIMARY KEY AUTOINCREMENT, tag "
                      "VARCHAR(100) NOT NULL, forceDesires BOOLEAN NOT NULL); "},
};

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name, and init() and cleanup() are hooks rather than tests.
class DatasetsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and again before every data row, so index rows added for one
    // row cannot shift the id expected in the next.
    void init() { m_db = new DatabaseFixture; }
    // Also runs after a failed check, which makes a test leave early, so the fixture is released
    // either way. It deletes whatever m_db points to at that moment, including a fixture a test
    // put there itself.
    void cleanup() { delete m_db; }

    // Compares each CREATE text twice: as createStatement() builds it, and as SQLite has stored it
    // after a real creation.
    void schemaOfEveryTable()
    {
        SQLITE_ONLY("the server writes its own table texts");
        // With 11 as the highest id the creation has to take 12, the id written into
        // expectedSchema.
        addIndexRow(11);
        QString log;
        bool error = false;
        QCOMPARE(DatabaseTools::createDataset(log, &error), 12);
        // The loop below indexes both lists with the same n, so their lengths must agree first; a
        // suffix added on one side only stops the test here.
        QCOMPARE(DatasetTables::suffixes().size(), expectedSchema.size());
        for (int n = 0; n < expectedSchema.size(); ++n) {
            const auto& [table, create] = expectedSchema.at(n);
            // Suffix and expected text are paired by position, so reordering suffixes() requires
            // the same reordering of expectedSchema.
            const QString suffix = DatasetTables::suffixes().at(n);
            QCOMPARE(DatasetTables::createStatement(12, suffix), create);
            // SQLite keeps the text without its closing "; ".
            QCOMPARE(SqlRows::createText(table) + "; ", create);
        }
    }

    // The rule behind the rows: a new id is the highest existing id plus one, and at least 1.
    void newIds_data()
    {
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty index") << QList<int>{} << 1;
        // The highest id is 5, so 6 is expected; the free ids 3 and 4 are not filled.
        QTest::newRow("gap below the maximum") << QList<int>{1, 2, 5} << 6;
        QTest::newRow("unsorted") << QList<int>{5, 1, 3} << 6;
        // The highest id here is 0, which gives 0 + 1 = 1, the same as for an empty index.
        QTest::newRow("zero and below") << QList<int>{0, -4} << 1;
    }
    void newIds()
    {
        QFETCH(QList<int>, existing);
        QFETCH(int, expected);
        for (int id : existing)
            addIndexRow(id);
        QString log;
        bool error = false;
        QCOMPARE(DatabaseTools::createDataset(log, &error), expected);
        QCOMPARE(log, QString());
        QVERIFY(!error);
        // The seeded ids have index rows but no tables, so the tables found must be exactly those
        // of the new dataset.
        QCOMPARE(SqlRows::datasetTables(), tablesOf(expected));
    }

    void newIndexRow()
    {
        // A fixed time makes the stored texts predictable. The single-digit hour shows the padding
        // to 07, and the 123 milliseconds must not appear in importTime.
        TestClock clock(QDateTime(QDate(2026, 12, 27), QTime(7, 36, 8, 123)));
        ProgressWatch watch;
        // Starting with text in the log shows that a successful creation neither clears it nor
        // appends to it.
        QString log = "before\n";
        bool error = false;
        QCOMPARE(DatabaseTools::createDataset(log, &error), 1);
        QCOMPARE(log, QString("before\n"));
        QCOMPARE(SqlRows::query("SELECT id, importDate, importTime, yearName, comment FROM "
                                "indexTableOfContent"),
                 QList<QStringList>({{"1", "2026-12-27", "07:36:08", "", ""}}));
        QCOMPARE(watch.dialogs().size(), 1);
        QCOMPARE(watch.dialogs().first().title, QString("Creating Timetable..."));
        QCOMPARE(watch.dialogs().first().maximum, 17);
    }

    // Tables may still exist under an id that has no index row. A creation that gets this id must
    // replace them, both their rows and their structure.
    void staleTablesOfAFreedIdAreReplaced()
    {
        {
            DatasetBuilder old(6);
            old.student({"Old", "Row", "2000-01-01", ""});
        }
        DatabaseFixture::exec("DELETE FROM indexTableOfContent WHERE id = 6");
        DatabaseFixture::exec("DROP TABLE table_6_tags");
        DatabaseFixture::exec("CREATE TABLE table_6_tags (stale INTEGER)");
        // The highest listed id becomes 5, so the creation picks 6, whose old tables are still
        // there.
        addIndexRow(5);
        QString log;
        bool error = false;
        QCOMPARE(DatabaseTools::createDataset(log, &error), 6);
        QCOMPARE(log, QString());
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_6_students").toInt(), 0);
        // The server words its table texts itself, so the check there looks for a column that the
        // stale table did not have; on SQLite the whole text can be compared.
        if (DatabaseFixture::onMariadb())
            QVERIFY(SqlRows::createText("table_6_tags").contains("`tag` longtext NOT NULL"));
        else
            QCOMPARE(SqlRows::createText("table_6_tags") + "; ",
                     DatasetTables::createStatement(6, "tags"));
    }

    // A failed read of the index must not be taken for an empty one: that would lead to id 1 and
    // replace the tables of the dataset that already exists.
    void unreadableIndexCreatesNothing()
    {
        {
            DatasetBuilder existing(1);
            existing.student({"Kept", "Anna", "2001-02-03", "f"});
        }
        // Renaming keeps the data but makes the SELECT on the index fail, while the dataset tables
        // stay readable.
        DatabaseFixture::exec("ALTER TABLE indexTableOfContent RENAME TO renamedIndex");
        const QStringList tablesBefore = SqlRows::datasetTables();
        QString log;
        bool error = false;
        QCOMPARE(DatabaseTools::createDataset(log, &error), -1);
        QVERIFY(error);
        // Only the start and end of the entry are fixed; the part between them is the database's
        // own message.
        QVERIFY2(log.startsWith("SQL-Error: "), qPrintable(log));
        QVERIFY(log.endsWith("\nSQL-Query: SELECT id FROM indexTableOfContent; \n\n"));
        QCOMPARE(SqlRows::datasetTables(), tablesBefore);
        // Equal table names alone would not reveal a table that was dropped and created again
        // empty, so the row is counted too.
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_students").toInt(), 1);
    }

    void abortLeavesNoTrace()
    {
        addIndexRow(3);
        // A watch constructed with a number aborts the running operation, while one without a
        // number, as in newIndexRow(), lets it finish.
        ProgressWatch watch(5);
        QString log;
        bool error = false;
        QCOMPARE(DatabaseTools::createDataset(log, &error), -1);
        // An abort returns -1 just as a failure does. The empty log and the unset error flag are
        // what tell the two apart.
        QCOMPARE(log, QString());
        QVERIFY(!error);
        QCOMPARE(indexIds(), QStringList({"3"}));
        QCOMPARE(SqlRows::datasetTables(), QStringList());
    }

    void failingCreateIsLoggedAndUndoesTheCreation()
    {
        // An index of the table's name makes both its DROP and its CREATE fail.
        addIndexRow(1);
        DatabaseFixture::exec("CREATE TABLE other (x INTEGER)");
        // On the server, whose indexes belong to their tables, a view does it.
        DatabaseFixture::exec(DatabaseFixture::onMariadb()
                                  ? "CREATE VIEW table_2_hours AS SELECT x FROM other"
                                  : "CREATE INDEX table_2_hours ON other (x)");
        // The only listed id is 1, so the creation works on id 2 and meets the blocked name
        // table_2_hours.
        QString log;
        bool error = false;
        QCOMPARE(DatabaseTools::createDataset(log, &error), -1);
        QVERIFY(error);
        // Both statements for that name fail, yet only one entry is expected, and it must quote
        // the CREATE; the failed DROP stays out of the log.
        QCOMPARE(log.count("SQL-Error: "), 1);
        QVERIFY2(
            log.endsWith("\nSQL-Query: " + DatasetTables::createStatement(2, "hours") + "\n\n"),
            qPrintable(log));
        QCOMPARE(indexIds(), QStringList({"1"}));
        // Tables made before the failing statement have to be gone as well, not just the missing
        // index row.
        QCOMPARE(SqlRows::datasetTables(), QStringList());
    }

    // Each way of leaving the question without a Yes must count as a refusal.
    void deletionRefused_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("No") << "No";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("closed") << "closed";
    }
    void deletionRefused()
    {
        QFETCH(QString, answer);
        DatasetBuilder dataset(7);
        ScriptedDialogs dialogs;
        // The answer is queued before deleteDataset() because the question is asked, and has to be
        // answered, while that call is running.
        dialogs.then(answer == "No"       ? ScriptedDialogs::click("No")
                     : answer == "Escape" ? ScriptedDialogs::pressEscape()
                                          : ScriptedDialogs::closeWindow());
        QVERIFY(!DatabaseTools::deleteDataset(7));
        QCOMPARE(dialogs.prompts().size(), 1);
        const Prompt question = dialogs.prompts().first();
        QCOMPARE(question.kind, QString("QMessageBox"));
        QCOMPARE(question.title, QString("Delete Dataset"));
        QCOMPARE(question.text,
                 QString("Please check that nobody currently use this dataset, because his work "
                         "will fail if the dataset will be deleted.\nDo you want to delete "
                         "dataset with ID=7 now?"));
        QCOMPARE(SqlRows::datasetTables(), tablesOf(7));
        QCOMPARE(indexIds(), QStringList({"7"}));
    }

    void deletionRemovesTablesAndIndexRow()
    {
        // The builder is a temporary that ends with this statement, but the dataset stays in the
        // database. Dataset 3 is the bystander that must survive the deletion of 7.
        DatasetBuilder(3);
        DatasetBuilder(7).student({"A", "B", "C", ""});
        ProgressWatch watch;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("Yes"));
        QVERIFY(DatabaseTools::deleteDataset(7));
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(SqlRows::datasetTables(), tablesOf(3));
        QCOMPARE(indexIds(), QStringList({"3"}));
        QCOMPARE(watch.dialogs().first().title, QString("Deleting Dataset..."));
        QCOMPARE(watch.dialogs().first().maximum, 9);
    }

    // One table that cannot be removed must not stop the deletion: the error is shown once, and
    // the other tables and the index row still go.
    void deletionWithAMissingTable()
    {
        DatasetBuilder(7);
        DatabaseFixture::exec("DROP TABLE table_7_hours");
        ScriptedDialogs dialogs;
        // The first answer confirms the question, the second closes the error message that follows
        // the deletion.
        dialogs.then(ScriptedDialogs::click("Yes")).then(ScriptedDialogs::click("OK"));
        QVERIFY(DatabaseTools::deleteDataset(7));
        QCOMPARE(dialogs.prompts().size(), 2);
        const Prompt shown = dialogs.prompts().at(1);
        QCOMPARE(shown.title, QString("Norvak"));
        QVERIFY2(shown.text.startsWith("SQL-Error: "), qPrintable(shown.text));
        // The failing statement depends on the back end: on the server a table is first renamed
        // aside, on SQLite it is dropped directly.
        QVERIFY(
            shown.text.endsWith(DatabaseFixture::onMariadb()
                                    ? "\nRENAME TABLE table_7_hours TO table_7_hours_deleting; \n\n"
                                    : "\nDROP TABLE table_7_hours; \n\n"));
        QCOMPARE(shown.text.count("SQL-Error: "), 1);
        QCOMPARE(SqlRows::datasetTables(), QStringList());
        QCOMPARE(indexIds(), QStringList());
    }

    void abortedDeletionKeepsTheDataset()
    {
        DatasetBuilder(7).student({"A", "B", "C", ""});
        ProgressWatch watch(3);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("Yes"));
        // True although the dataset is still there: the result says that the user agreed, not that
        // anything was deleted. A refusal returns false, as in deletionRefused().
        QVERIFY(DatabaseTools::deleteDataset(7));
        QCOMPARE(SqlRows::datasetTables(), tablesOf(7));
        QCOMPARE(indexIds(), QStringList({"7"}));
        // The student row shows that the original table is back or untouched, not an empty one of
        // the same name.
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_7_students").toInt(), 1);
    }

    void changesReachTheFileOnlyWhenComplete()
    {
        SQLITE_ONLY("a second connection to the database file");
        // init() has already created a fixture. It is deleted before the pointer is overwritten,
        // and cleanup() later frees the file-based one.
        delete m_db;
        m_db = new DatabaseFixture(DatabaseFixture::Storage::File);
        QString log;
        bool error = false;
        {
            // The inner block ends the aborting watch, so that the second creation can run to its
            // end.
            ProgressWatch watch(9);
            QCOMPARE(DatabaseTools::createDataset(log, &error), -1);
        }
        // Getting id 1 shows that the aborted attempt left no index row; a leftover row 1 would
        // have led to id 2.
        QCOMPARE(DatabaseTools::createDataset(log, &error), 1);
        QCOMPARE(log, QString());
        {
            // A second connection sees only what was committed to the file.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(m_db->filePath());
            QVERIFY(other.open());
            QSqlQuery query(other);
            // Dataset 1 is the only one in this file, so the pattern matches its eight tables and
            // nothing else.
            QVERIFY(query.exec("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'table_1_%'"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 8);
            QVERIFY(query.exec("SELECT id FROM indexTableOfContent"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 1);
            QVERIFY(!query.next());
        }
        // Qt requires that no QSqlDatabase or QSqlQuery object still uses a connection when it is
        // removed, hence the block around them above.
        QSqlDatabase::removeDatabase("other");
    }

    void createdDatasetCanBeDeletedAndItsIdReused()
    {
        addIndexRow(5);
        QString log;
        bool error = false;
        QCOMPARE(DatabaseTools::createDataset(log, &error), 6);
        {
            ScriptedDialogs dialogs;
            dialogs.then(ScriptedDialogs::click("Yes"));
            QVERIFY(DatabaseTools::deleteDataset(6));
        }
        // Deleting 6 leaves 5 as the highest listed id, so the same id comes up again and its
        // table names must be free.
        QCOMPARE(DatabaseTools::createDataset(log, &error), 6);
        QCOMPARE(log, QString());
        QCOMPARE(SqlRows::datasetTables(), tablesOf(6));
    }

    // On a server, tables of an id without an index row are the leftover of
    // an interrupted creation, unless a session holds that id's creation
    // lock: then a creation is running there right now and keeps them.
    void leftoversAreRemovedButNotARunningCreation()
    {
        if (!DatabaseFixture::onMariadb())
            QSKIP("SQLite makes a dataset in one transaction: nothing is left over");
        // The creation below will take id 2, which keeps it apart from the leftovers prepared
        // under 5, 6 and 7.
        addIndexRow(1);
        for (const QString& suffix : DatasetTables::suffixes())
            for (int id : {5, 7})
                DatabaseFixture::exec(DatasetTables::createStatement(id, suffix));
        // Tables moved aside by deletions: one running (its dataset still
        // listed), one cut off after its index row had gone.
        for (int id : {1, 6})
            for (const QString& suffix : DatasetTables::suffixes()) {
                DatabaseFixture::exec(DatasetTables::createStatement(id, suffix));
                DatabaseFixture::exec("RENAME TABLE " + DatasetTables::tableName(id, suffix) +
                                      " TO " + DatasetTables::asideName(id, suffix));
            }
        // Id 1 still has its index row, so its renamed tables belong to a deletion in progress and
        // must stay; those of id 6 have no row and must go.
        QStringList asideOfTheListed;
        for (const QString& suffix : DatasetTables::suffixes())
            asideOfTheListed << DatasetTables::asideName(1, suffix);
        {
            QSqlDatabase other = m_db->openSecondConnection("other");
            // Ids 5 and 7 are in the same state except for this lock, so it alone decides that 7
            // is kept.
            QCOMPARE(holdCreationLock(other, 7), 1);
            QString log;
            bool error = false;
            QCOMPARE(DatabaseTools::createDataset(log, &error), 2);
            QCOMPARE(log, QString());
            // What remains is the new dataset 2, the locked 7 and the aside tables of 1. The
            // tables of 5 and the aside tables of 6 have been removed.
            QStringList expected = tablesOf(2) + tablesOf(7) + asideOfTheListed;
            expected.sort();
            QCOMPARE(SqlRows::datasetTables(), expected);
            // The creation gave its own lock back.
            QCOMPARE(holdCreationLock(other, 2), 1);
        }
        QSqlDatabase::removeDatabase("other");
    }

    // An id whose creation another session holds is not taken again.
    void anIdBeingCreatedElsewhereIsPassedOver()
    {
        if (!DatabaseFixture::onMariadb())
            QSKIP("SQLite's writers wait for each other");
        addIndexRow(1);
        {
            QSqlDatabase other = m_db->openSecondConnection("other");
            // Id 2 would be next after 1, but it has no index row yet; only the lock shows that it
            // is taken, so the creation moves on to 3.
            QCOMPARE(holdCreationLock(other, 2), 1);
            QString log;
            bool error = false;
            QCOMPARE(DatabaseTools::createDataset(log, &error), 3);
            QCOMPARE(indexIds(), QStringList({"1", "3"}));
        }
        QSqlDatabase::removeDatabase("other");
    }

private:
    // What GET_LOCK answers for the id's creation lock on that connection.
    static int holdCreationLock(const QSqlDatabase& connection, int id)
    {
        QSqlQuery lock(connection);
        // GET_LOCK names apply to the whole server, so the hash of the database name keeps equal
        // ids in different databases apart. The name must match the one the creation uses, or the
        // two would never collide. The timeout of 0 makes the call answer at once: 1 if the lock
        // was obtained, 0 if another session holds it.
        if (!lock.exec(QString("SELECT GET_LOCK(CONCAT('norvak_create_', MD5(DATABASE()), '_', "
                               "%1), 0)")
                           .arg(id)) ||
            !lock.next())
            return -1;
        // A query that could not run has already returned -1 above, so 0 here is not confused with
        // a failed statement.
        return lock.value(0).toInt();
    }

    // Owned by this class: set in init(), freed in cleanup(), and null only outside a test run. A
    // test that replaces it must delete the old fixture first.
    DatabaseFixture* m_db = nullptr;
};

NORVAK_TEST_MAIN(DatasetsTest)
#include "tst_datasets.moc"
