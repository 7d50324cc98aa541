/*
 * Checks DatabaseTools::checkDataset(), which deletes duplicate rows, reports incomplete ones and
 * shows its log in one dialog. The table-driven part fills dataset 1, notes its rows, runs the
 * check through runCheck() and compares both the exact log and the rows that have gone. The single
 * tests after it cover a second run, no dataset, a refused delete and missing tables. Expected ids
 * count from 1 in the order of insertion, which holds because each test and each data row gets a
 * new database.
 */
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <functional>

using Setup = std::function<void(DatasetBuilder&)>;
// Lets a data column carry the function and QFETCH take it out again. The macro has to stand at
// global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

namespace {

// "suffix id" for every row of the dataset's tables.
QStringList rowsOf(int datasetId)
{
    // Rows come table by table in the order of suffixes() and by number within a table, so 9
    // stands before 12. The expected lists of deleted rows must follow this order, not that of the
    // deletions.
    QStringList rows;
    for (const QString& suffix : DatasetTables::suffixes())
        for (const QString& id :
             SqlRows::column(QStringLiteral("SELECT id FROM %1 ORDER BY id")
                                 .arg(DatasetTables::tableName(datasetId, suffix))))
            rows << suffix + " " + id;
    return rows;
}

// Keeps the order of the first list: with 4, 9 and 12 before and 4 after, it gives 9 and 12. Rows
// that are new in the second list are not reported.
QStringList removed(const QStringList& before, const QStringList& after)
{
    QStringList gone;
    for (const QString& row : before)
        if (!after.contains(row))
            gone << row;
    return gone;
}

// Inserts with a chosen id where the builder leaves the numbering to the table, so that the order
// of insertion and the order of ids can differ. Each arg() call fills the lowest places still
// open, so the calls must follow %1 to %8.
void electionWithId(int id, const ElectionRow& row)
{
    DatabaseFixture::exec(QStringLiteral("INSERT INTO table_1_elections (id, lastName, firstName, "
                                         "birthday, subject, hours, tag, desire) VALUES (%1, "
                                         "'%2', '%3', '%4', '%5', %6, '%7', '%8')")
                              .arg(id)
                              .arg(row.lastName, row.firstName, row.birthday, row.subject)
                              .arg(row.hours)
                              .arg(row.tag, row.desire));
}

CourseRow courseRow(const QString& subject, const QString& name, const QString& teacher, int hours)
{
    CourseRow row;
    row.subject = subject;
    row.course = name;
    row.teacher = teacher;
    row.hours = hours;
    return row;
}

// The second argument lets two rows agree in hours and differ elsewhere, to show which field
// decides about duplicates.
HoursRow hoursRow(int hours, int maxLines = 10)
{
    HoursRow row;
    row.hours = hours;
    row.maxLines = maxLines;
    return row;
}

// The last name comes first in the row, but the log puts the first name first: "Anna Lee".
const ElectionRow annaMath{"Lee", "Anna", "2001-01-01", "Math", 3, "", ""};

// Runs the check on dataset 1, answering its log dialog when one is expected,
// and returns the log shown (empty when none was).
QString runCheck(bool expectDialog)
{
    // Has to exist before the check starts, since the check's dialog would otherwise wait for a
    // user.
    ScriptedDialogs dialogs;
    if (expectDialog)
        dialogs.then(ScriptedDialogs::click("OK"));
    DatabaseTools::checkDataset(1);
    if (dialogs.prompts().isEmpty())
        return QString();
    const Prompt shown = dialogs.prompts().first();
    // QCOMPARE cannot be used in a function that returns a value, so a wrong title is handed back
    // as the text and fails the caller's comparison, which then shows it.
    if (shown.title != "Norvak")
        return "wrong title: " + shown.title;
    return shown.text;
}

} // namespace

class CheckTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, and cleanup() follows even a failed one, so no rows
    // or ids carry over.
    void init() { m_db = new DatabaseFixture; }
    void cleanup() { delete m_db; }

    void cases_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("log");
        // Rows expected to go, in the form of rowsOf(). An empty log column means that no dialog
        // may appear.
        QTest::addColumn<QStringList>("deleted");

        // Equal students in two elections with different subjects are no duplicates, and neither
        // the course without a teacher nor the student without an election is reported.
        QTest::newRow("clean dataset") << Setup([](DatasetBuilder& d) {
            d.studentWithElections({"Lee", "Anna", "2001-01-01", "f"}, {{"Math", 3}, {"Art", 2}})
                .student({"Kim", "Bo", "2002-02-02", "m"})
                .subject({"Math", 3})
                .subject({"Art", 2})
                .course(courseRow("Math", "Math 1", "", 3))
                .hours(hoursRow(3))
                .hours(hoursRow(2))
                .maxCoursesPerLine(3);
        }) << QString() << QStringList();

        // Inserted as 12, 4, 9: the row that stays is the one with the lowest id, 4, not the first
        // inserted, and the others are reported in the order of their ids.
        QTest::newRow("three equal elections, lowest id stays")
            << Setup([](DatasetBuilder&) {
                   electionWithId(12, annaMath);
                   electionWithId(4, annaMath);
                   electionWithId(9, annaMath);
               })
            << QString("Election Anna Lee 2001-01-01 Math 3 is already in the dataset. Election "
                       "ID 9 will be deleted now.\n"
                       "Election Anna Lee 2001-01-01 Math 3 is already in the dataset. Election "
                       "ID 12 will be deleted now.\n")
            << QStringList{"elections 9", "elections 12"};

        // Names, birthday, subject and hours make two elections equal. The later row goes although
        // it is the one with a tag and a desire, and both are lost with it.
        QTest::newRow("tag and desire do not count") << Setup([](DatasetBuilder& d) {
            d.election(annaMath).election({"Lee", "Anna", "2001-01-01", "Math", 3, "T", "Math 2"});
        })
                                                     << QString(
                                                            "Election Anna Lee 2001-01-01 Math 3 "
                                                            "is already in the dataset. Election "
                                                            "ID 2 will be deleted now.\n")
                                                     << QStringList{"elections 2"};

        // Text is compared exactly: "Math", "math" and "Math " are three subjects, and 3 and 5
        // hours also keep two elections apart.
        QTest::newRow("other hours, case or trailing blank differ") << Setup([](DatasetBuilder& d) {
            d.election(annaMath)
                .election({"Lee", "Anna", "2001-01-01", "Math", 5, "", ""})
                .election({"Lee", "Anna", "2001-01-01", "math", 3, "", ""})
                .election({"Lee", "Anna", "2001-01-01", "Math ", 3, "", ""})
                .subject({"Math", 3})
                .subject({"math", 3});
        }) << QString() << QStringList();

        // Joined into one text, first and last name would give "a_b_c" for both of the first two
        // students and "a b c" for the other two, and different people would count as duplicates.
        QTest::newRow("key fields compared one by one") << Setup([](DatasetBuilder& d) {
            d.student({"c", "a_b", "2001", ""})
                .student({"b_c", "a", "2001", ""})
                .student({"c", "a b", "2001", ""})
                .student({"b c", "a", "2001", ""});
        }) << QString() << QStringList();

        // The name alone decides for courses; subject, teacher and hours all differ here, and the
        // second is still deleted.
        QTest::newRow("courses of one name, other subjects") << Setup([](DatasetBuilder& d) {
            d.course(courseRow("Math", "K1", "Ann", 3)).course(courseRow("Art", "K1", "Bob", 2));
        }) << QString("Course K1 is already in the dataset. Course ID 2 will be deleted now.\n")
                                                             << QStringList{"courses 2"};

        // Two empty names are equal, so the second course is a duplicate as well as nameless. The
        // empty name leaves two blanks in "Course  is".
        QTest::newRow("courses without names")
            << Setup([](DatasetBuilder& d) {
                   d.course(courseRow("Math", "", "", 3)).course(courseRow("Art", "", "", 2));
               })
            << QString("Course ID 1 has no name. Please set at a name.\n"
                       "Course  is already in the dataset. Course ID 2 will be deleted now.\n"
                       "Course ID 2 has no name. Please set at a name.\n")
            << QStringList{"courses 2"};

        QTest::newRow("course without subject and name: subject first")
            << Setup([](DatasetBuilder& d) { d.course(courseRow("", "", "", 3)); })
            << QString("Course ID 1 has no subject. Please set at a subject.\n"
                       "Course ID 1 has no name. Please set at a name.\n")
            << QStringList();

        // The duplicate test comes before the test for missing fields and does not end the work on
        // a row: row 2 is deleted and then still reported as having no subject.
        QTest::newRow("deleted duplicate still tested")
            << Setup([](DatasetBuilder& d) {
                   d.election({"Lee", "Anna", "2001-01-01", "", 3, "", ""})
                       .election({"Lee", "Anna", "2001-01-01", "", 3, "", ""});
               })
            << QString("Election ID 1 has no subject. Please set at a subject.\n"
                       "Election Anna Lee 2001-01-01  3 is already in the dataset. Election ID "
                       "2 will be deleted now.\n"
                       "Election ID 2 has no subject. Please set at a subject.\n")
            << QStringList{"elections 2"};

        // The second election has only a birthday for its student, and that is enough to escape
        // the "no student" entry.
        QTest::newRow("incomplete elections")
            << Setup([](DatasetBuilder& d) {
                   d.election({"", "", "", "", 3, "", ""})
                       .election({"", "", "2001-01-01", "Math", 3, "", ""});
               })
            << QString("Election ID 1 has no student. Please set at least a name.\n"
                       "Election ID 1 has no subject. Please set at a subject.\n")
            << QStringList();

        // A birthday alone is enough for row 1, and a single blank counts as a name in row 3. Row
        // 2, with nothing but the sex, is the one reported.
        QTest::newRow("incomplete students")
            << Setup([](DatasetBuilder& d) {
                   d.student({"", "", "2001-01-01", ""})
                       .student({"", "", "", "m"})
                       .student({" ", "", "", ""});
               })
            << QString("Student with ID 2 is without name and birthday. Please set at least a "
                       "name.\n")
            << QStringList();

        QTest::newRow("duplicate students, sex does not count")
            << Setup([](DatasetBuilder& d) {
                   d.student({"Lee", "Anna", "2001-01-01", "f"})
                       .student({"Lee", "Anna", "2001-01-01", "m"});
               })
            << QString("Student Anna Lee 2001-01-01 is already in the dataset. Student ID 2 "
                       "will be deleted now.\n")
            << QStringList{"students 2"};

        // Hours alone decide in both tables: a different line limit, 10 or 3, or a different list,
        // {2} or {5}, does not save the second row. "Hours ID 2" names a row of another table in
        // each entry.
        QTest::newRow("hours rows and max courses per line")
            << Setup([](DatasetBuilder& d) {
                   d.hours(hoursRow(4))
                       .hours(hoursRow(4, 3))
                       .hours(hoursRow(2))
                       .maxCoursesPerLine(4, {2})
                       .maxCoursesPerLine(4, {5});
               })
            << QString("Hours 4 is already in the dataset. Hours ID 2 will be deleted now.\n"
                       "Hours 4 in max courses per line is already in the dataset. Hours ID 2 "
                       "will be deleted now.\n")
            << QStringList{"hours 2", "hours_max_courses_per_line 2"};

        // Row 2 stays because its hours differ; row 3 goes although its limit per line differs
        // from that of row 1. Row 4 is reported for its empty name and kept.
        QTest::newRow("subjects by name and hours")
            << Setup([](DatasetBuilder& d) {
                   SubjectRow again{"Maths", 4};
                   again.maxPerLine = 2;
                   d.subject({"Maths", 4}).subject({"Maths", 2}).subject(again).subject({"", 1});
               })
            << QString("Subject Maths with 4 hours is already in the dataset. Subject ID 3 will "
                       "be deleted now.\n"
                       "Subject ID 4 has no name. Please set at a name.\n")
            << QStringList{"subjects 3"};

        // If name, hours and id were filled in by one arg() call after another, the %2 and %3
        // inside the name would be replaced too, and "A%2%3" would read "A42".
        QTest::newRow("placeholders inside names stay text")
            << Setup([](DatasetBuilder& d) {
                   d.subject({"A%2%3", 4}).subject({"A%2%3", 4});
               })
            << QString("Subject A%2%3 with 4 hours is already in the dataset. Subject ID 2 will "
                       "be deleted now.\n")
            << QStringList{"subjects 2"};

        // Doubled tags and doubled pairs are left alone and not reported, so the check must not be
        // taken to cover every table of a dataset.
        QTest::newRow("tags and pairs untouched") << Setup([](DatasetBuilder& d) {
            d.tag("T")
                .tag("T")
                .notTogether({"A", "B", "1", ""}, {"C", "D", "2", ""})
                .notTogether({"A", "B", "1", ""}, {"C", "D", "2", ""});
        }) << QString() << QStringList();

        // The rows are inserted as students, subjects, elections, but the log runs elections,
        // subjects, students: its order is that of the check's passes.
        QTest::newRow("passes in order")
            << Setup([](DatasetBuilder& d) {
                   d.student({"S", "S", "1", ""})
                       .student({"S", "S", "1", ""})
                       .subject({"X", 1})
                       .subject({"X", 1})
                       .election(annaMath)
                       .election(annaMath);
               })
            << QString("Election Anna Lee 2001-01-01 Math 3 is already in the dataset. Election "
                       "ID 2 will be deleted now.\n"
                       "Subject X with 1 hours is already in the dataset. Subject ID 2 will be "
                       "deleted now.\n"
                       "Student S S 1 is already in the dataset. Student ID 2 will be deleted "
                       "now.\n")
            << QStringList{"elections 2", "subjects 2", "students 2"};
    }
    void cases()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, log);
        QFETCH(QStringList, deleted);
        // The id has to be 1, as rowsOf() below, runCheck() and electionWithId() all work on
        // dataset 1.
        DatasetBuilder dataset(1);
        setup(dataset);
        // Taken after the setup and before the check, so that the difference shows the check's
        // deletions alone.
        const QStringList before = rowsOf(1);
        QCOMPARE(runCheck(!log.isEmpty()), log);
        QCOMPARE(removed(before, rowsOf(1)), deleted);
    }

    void secondRunRepeatsOnlyIncompleteRows()
    {
        // Course 1 stays for its lower id although it lacks a subject, and the complete course 2
        // goes. Reporting does not change a row, so the second run names course 1 again, while the
        // duplicate is gone.
        DatasetBuilder(1).course(courseRow("", "K", "", 3)).course(courseRow("Math", "K", "", 3));
        QCOMPARE(runCheck(true),
                 QString("Course ID 1 has no subject. Please set at a subject.\n"
                         "Course K is already in the dataset. Course ID 2 will be deleted now.\n"));
        QCOMPARE(runCheck(true), QString("Course ID 1 has no subject. Please set at a subject.\n"));
    }

    void noDatasetReadsNothing()
    {
        DatasetBuilder(1).election(annaMath).election(annaMath);
        ScriptedDialogs dialogs;
        // The id -1 means that there is no dataset: no table is read and no dialog appears, unlike
        // an id without tables, which gives errors.
        DatabaseTools::checkDataset(-1);
        QCOMPARE(dialogs.prompts().size(), 0);
        QCOMPARE(rowsOf(1).size(), 2);
    }

    void failingDeleteKeepsTheRow()
    {
        DatasetBuilder(1).election(annaMath).election(annaMath).election(annaMath);
        // The condition limits the refusal to row 2, so the test can see that the check goes on
        // and still deletes row 3.
        DatabaseFixture::refuse("keep", "DELETE", "table_1_elections", "row is protected",
                                "old.id = 2");
        const QString log = runCheck(true);
        // The database's own error text follows this start and is not fixed here, so the log is
        // checked in pieces: its start, the refusal, the query with the next entry, and the end.
        const QString entryStart =
            "Election Anna Lee 2001-01-01 Math 3 is already in the dataset. Election ID 2 will "
            "be deleted now.\nSQL-Error: ";
        QVERIFY2(log.startsWith(entryStart), qPrintable(log));
        QVERIFY(log.contains("row is protected"));
        QVERIFY(log.contains("\nSQL-Query: DELETE FROM table_1_elections WHERE id = 2; \n\n"
                             "Election Anna Lee 2001-01-01 Math 3 is already in the dataset. "
                             "Election ID 3 will be deleted now.\n"));
        QVERIFY(log.endsWith("will be deleted now.\n"));
        QCOMPARE(rowsOf(1), QStringList({"elections 1", "elections 2"}));
    }

    void missingTableIsReportedAndTheOthersChecked()
    {
        DatasetBuilder(1).student({"S", "S", "1", ""}).student({"S", "S", "1", ""});
        DatabaseFixture::exec("DROP TABLE table_1_elections");
        const QString log = runCheck(true);
        QVERIFY2(log.startsWith("SQL-Error: "), qPrintable(log));
        // The student entry follows the failed query directly, as the tables checked between them
        // are empty and add nothing to the log.
        QVERIFY(log.contains("\nSQL-Query: SELECT id, firstName, lastName, birthday, subject, "
                             "hours FROM table_1_elections; \n\nStudent S S 1 is already"));
        QCOMPARE(log.count("SQL-Error: "), 1);
    }

    void datasetWithoutTablesGivesSixEntries()
    {
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        DatabaseTools::checkDataset(5);
        QCOMPARE(dialogs.prompts().size(), 1);
        const QString log = dialogs.prompts().first().text;
        // One failed query for each table the check reads: elections, subjects, courses, hours,
        // max courses per line and students. All six entries share a single dialog, and the
        // students come last.
        QCOMPARE(log.count("SQL-Error: "), 6);
        QVERIFY(log.contains("SQL-Query: SELECT id, course, subject FROM table_5_courses; "));
        QVERIFY(log.endsWith(
            "SQL-Query: SELECT id, firstName, lastName, birthday FROM table_5_students; \n\n"));
    }

private:
    // A pointer, because the database must be made anew for each test while the test object lives
    // through all of them; init() creates it and cleanup() deletes it.
    DatabaseFixture* m_db = nullptr;
};

NORVAK_TEST_MAIN(CheckTest)
#include "tst_check.moc"
