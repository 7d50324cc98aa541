/*
 * Runs the subject and tag edits of DatabaseTools against a small dataset and checks both what the
 * user is shown and what ends up in the tables. A typical test fills dataset 1 with the sample
 * school, queues the dialog answers, calls one edit and reads the rows back in id order. The
 * answers have to be queued first, because the edit opens its dialogs while it is still running.
 * Edits that are refused, declined, aborted or failing are checked by comparing a dump of the
 * dataset taken before with one taken after.
 */
#include "store/DatabaseTools.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ProgressWatch.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QInputDialog>

using Edit = void (*)(int, int);
// Lets the function pointer type travel through a QTest data column to QFETCH. The macro
// specialises a Qt template, so it has to stay outside the namespace below.
Q_DECLARE_METATYPE(Edit)

namespace {

// A course without a tag gets an empty string, which the queries below return as "".
CourseRow course(const QString& subject, const QString& name, int hours, const QString& tag = {})
{
    CourseRow row;
    row.subject = subject;
    row.course = name;
    row.hours = hours;
    row.tag = tag;
    return row;
}

// The row is filled by position, so it depends on the field order of ElectionRow. Several
// neighbours are strings, and swapping two of them there would still compile here. Class and year
// are the same in every row, so elections differ by last name, subject, hours and tag alone.
ElectionRow election(const QString& lastName, const QString& subject, int hours,
                     const QString& tag = {})
{
    return {lastName, "A", "2001", subject, hours, tag, ""};
}

HoursRow hoursRow(int hours)
{
    HoursRow row;
    row.hours = hours;
    return row;
}

// Subjects: 1 Math 3, 2 Math 5, 3 Physics 5, each with a course and an
// election; tags: 1 Choir, 2 Band.
void school(const QString& math = "Math")
{
    // The expected lists below depend on this insertion order. Elections 1 and 4 are Math with 3
    // hours, 2 is Math with 5, 3 is Physics; the tag Choir is on elections 1 and 3 and on course
    // 1. Passing another name for math changes both Math subjects together with their courses and
    // elections.
    DatasetBuilder(1)
        .subject({math, 3})
        .subject({math, 5})
        .subject({"Physics", 5})
        .course(course(math, math + " 1", 3, "Choir"))
        .course(course(math, math + " 2", 5))
        .course(course("Physics", "Physics 1", 5))
        .election(election("Lee", math, 3, "Choir"))
        .election(election("Lee", math, 5, "Band"))
        .election(election("Kim", "Physics", 5, "Choir"))
        .election(election("Kim", math, 3))
        .hours(hoursRow(3))
        .hours(hoursRow(5))
        .tag("Choir")
        .tag("Band");
}

// Values come back as text, so hours are compared as "3", not 3. Sorted by id, a row stands at
// index id - 1 until a row before it is deleted.
QList<QStringList> subjects()
{
    return SqlRows::query("SELECT subject, hours FROM table_1_subjects ORDER BY id");
}

QList<QStringList> courses()
{
    return SqlRows::query("SELECT subject, course, hours, tag FROM table_1_courses ORDER BY id");
}

QList<QStringList> elections()
{
    return SqlRows::query(
        "SELECT lastName, subject, hours, tag FROM table_1_elections ORDER BY id");
}

QStringList tags()
{
    return SqlRows::column("SELECT tag FROM table_1_tags ORDER BY id");
}

// Runs an edit that shows one input dialog answered by answer and, when a
// refusal is expected, the log dialog; returns the log shown.
QString runEdit(Edit edit, int id, const ScriptedDialogs::Action& answer, bool logExpected)
{
    // The script is set up before the edit runs, since edit returns only after its dialogs were
    // answered.
    ScriptedDialogs dialogs;
    dialogs.then(answer);
    // The log comes after the input dialog, so it is the last prompt. Without an expected log the
    // result is a null string, which compares equal to the empty refusal in the data tables.
    if (logExpected)
        dialogs.then(ScriptedDialogs::click("OK"));
    edit(1, id);
    return logExpected ? dialogs.prompts().last().text : QString();
}

// The messages are compared whole, so the closing newline belongs to them.
const QString duplicateSubject =
    "Impossible. There is already a subject with that name and hours.\n";
const QString duplicateTag = "Impossible. There is already a tag with that name.\n";
const QString emptyName = "Impossible. Empty names are not allowed.\n";

} // namespace

class SubjectsTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init and cleanup around each data row, not just each test function, so no row
    // sees the edits of another.
    void init() { m_db = new DatabaseFixture; }
    void cleanup() { delete m_db; }

    void deleteQuestions_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        // The subject question names hours and ID next to the name, because two subjects may share
        // a name, as Math does here. The tag question gives the name alone.
        QTest::newRow("subject") << Edit(&DatabaseTools::deleteSubject) << "Delete Subject"
                                 << "Please check that nobody currently use this dataset, "
                                    "because his work will fail if the subject will be "
                                    "deleted.\nDo you want to delete subject Math with hours 3 "
                                    "(ID=1) now?";
        QTest::newRow("tag") << Edit(&DatabaseTools::deleteTag) << "Delete Tag"
                             << "Please check that nobody currently use this dataset, because "
                                "his work will fail if the tag will be deleted.\nDo you want to "
                                "delete tag Choir now?";
    }
    void deleteQuestions()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, title);
        QFETCH(QString, question);
        school();
        const QStringList before = SqlRows::dump(1);
        ScriptedDialogs dialogs;
        // After "No" nothing more may be asked and nothing may change, hence the check for exactly
        // one prompt and the equal dumps.
        dialogs.then(ScriptedDialogs::click("No"));
        edit(1, 1);
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.prompts().first().kind, QString("QMessageBox"));
        QCOMPARE(dialogs.prompts().first().title, title);
        QCOMPARE(dialogs.prompts().first().text, question);
        QCOMPARE(SqlRows::dump(1), before);
    }

    // Deleting matches on name and hours together. Subject 1 is Math with 3 hours, so course 1 and
    // elections 1 and 4 go with it, while everything of Math with 5 hours stays.
    void deleteSubjectTakesOnlyItsPair()
    {
        school();
        ProgressWatch watch;
        runEdit(&DatabaseTools::deleteSubject, 1, ScriptedDialogs::click("Yes"), false);
        QCOMPARE(subjects(), QList<QStringList>({{"Math", "5"}, {"Physics", "5"}}));
        QCOMPARE(courses(), QList<QStringList>(
                                {{"Math", "Math 2", "5", ""}, {"Physics", "Physics 1", "5", ""}}));
        QCOMPARE(elections(), QList<QStringList>({{"Lee", "Math", "5", "Band"},
                                                  {"Kim", "Physics", "5", "Choir"}}));
        // The hours table keeps its 3 although no subject has 3 hours any more.
        QCOMPARE(SqlRows::column("SELECT hours FROM table_1_hours ORDER BY id"),
                 QStringList({"3", "5"}));
        QCOMPARE(watch.dialogs().first().title, QString("Deleting subjects..."));
        QCOMPARE(watch.dialogs().first().maximum, 3);
    }

    void renameSubject_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        // An unchanged name is refused because the pair Math and 5 is already in the table, as the
        // edited subject itself.
        QTest::newRow("unchanged") << "Math" << duplicateSubject;
        // Accepted, because names clash only together with their hours: this row edits subject 1,
        // Math with 3 hours, and there is no Physics with 3.
        QTest::newRow("name taken with these hours") << "Physics" << QString();
        // The comparison of names is case sensitive, so "math" counts as a new name beside "Math".
        QTest::newRow("other case") << "math" << QString();
        QTest::newRow("empty") << "" << emptyName;
        // Only a name of length zero is refused; a single blank is stored as it is.
        QTest::newRow("blank") << " " << QString();
        QTest::newRow("apostrophe") << "Children's Choir" << QString();
    }
    void renameSubject()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        school();
        const QStringList before = SqlRows::dump(1);
        // Subject 2 is Math with 5 hours; Physics 5 exists, Physics 3 does not.
        const int id = name == "Physics" ? 1 : 2;
        const QString log = runEdit(&DatabaseTools::renameSubject, id,
                                    ScriptedDialogs::enterText(name), !refusal.isEmpty());
        QCOMPARE(log, refusal);
        if (!refusal.isEmpty()) {
            QCOMPARE(SqlRows::dump(1), before);
            return;
        }
        const QString hours = id == 1 ? "3" : "5";
        // Courses 1 and 2 and elections 1 and 2 follow the order of subjects 1 and 2, so one index
        // serves all three lists. For id 1 the renamed rows are at index 0 and the untouched ones
        // at 2 - 1 = 1; for id 2 it is the other way round.
        QCOMPARE(subjects().at(id - 1), QStringList({name, hours}));
        QCOMPARE(courses().at(id - 1).at(0), name);
        QCOMPARE(elections().at(id - 1).at(1), name);
        // The other Math keeps its name.
        QCOMPARE(subjects().at(2 - id), QStringList({"Math", id == 1 ? "5" : "3"}));
        QCOMPARE(courses().at(2 - id).at(0), QString("Math"));
    }

    // The counterpart to the accepted Physics row above: subject 2 is Math with 5 hours, and
    // Physics with 5 hours exists.
    void renameToATakenPairIsRefused()
    {
        school();
        const QStringList before = SqlRows::dump(1);
        QCOMPARE(
            runEdit(&DatabaseTools::renameSubject, 2, ScriptedDialogs::enterText("Physics"), true),
            duplicateSubject);
        QCOMPARE(SqlRows::dump(1), before);
    }

    void subjectHoursDialog()
    {
        school();
        ScriptedDialogs dialogs;
        // Zero lies outside the expected range of 1 to 99, so the comparisons below fail if the
        // action never filled these in.
        int value = 0, minimum = 0, maximum = 0;
        // The action reads the dialog while it is open and then cancels it. A failing QVERIFY in
        // here leaves only the lambda, not the test function.
        dialogs.then([&](QDialog& dialog) {
            auto* input = qobject_cast<QInputDialog*>(&dialog);
            QVERIFY(input);
            value = input->intValue();
            minimum = input->intMinimum();
            maximum = input->intMaximum();
            input->reject();
        });
        DatabaseTools::changeSubjectHours(1, 1);
        QCOMPARE(dialogs.prompts().first().title, QString("Number of hours"));
        QCOMPARE(dialogs.prompts().first().text,
                 QString("Select number of hours for subject Math 3:"));
        QCOMPARE(value, 3);
        QCOMPARE(minimum, 1);
        QCOMPARE(maximum, 99);
    }

    void subjectHours_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("refusal");
        // Keeping 3 hours is refused like a clash with another subject, since the pair Math and 3
        // is found in the table.
        QTest::newRow("unchanged") << 3 << duplicateSubject;
        // Subject 2 is already Math with 5 hours, and two subjects with the same pair could no
        // longer be told apart by their courses and elections.
        QTest::newRow("taken by the other Math") << 5 << duplicateSubject;
        QTest::newRow("new hours") << 4 << QString();
    }
    void subjectHours()
    {
        QFETCH(int, hours);
        QFETCH(QString, refusal);
        school();
        const QStringList before = SqlRows::dump(1);
        ProgressWatch watch;
        QCOMPARE(runEdit(&DatabaseTools::changeSubjectHours, 1, ScriptedDialogs::enterInt(hours),
                         !refusal.isEmpty()),
                 refusal);
        if (!refusal.isEmpty()) {
            QCOMPARE(SqlRows::dump(1), before);
            return;
        }
        // Only the pair Math and 3 moves to 4 hours: subject 1, course 1 and elections 1 and 4.
        // The rows with 5 hours stay.
        QCOMPARE(subjects(), QList<QStringList>({{"Math", "4"}, {"Math", "5"}, {"Physics", "5"}}));
        QCOMPARE(SqlRows::column("SELECT hours FROM table_1_courses ORDER BY id"),
                 QStringList({"4", "5", "5"}));
        QCOMPARE(SqlRows::column("SELECT hours FROM table_1_elections ORDER BY id"),
                 QStringList({"4", "5", "5", "4"}));
        // The table of hours is not touched either: 3 stays in it and the new 4 is not added.
        QCOMPARE(SqlRows::column("SELECT hours FROM table_1_hours ORDER BY id"),
                 QStringList({"3", "5"}));
        QCOMPARE(watch.dialogs().first().title, QString("Correcting number of hours..."));
    }

    // Three edits in a row, each of which has to find the rows the one before it wrote. The name
    // with the apostrophe is used both as the new value and to find the courses and elections, so
    // a missing escape in either place would show here.
    void apostropheReachesCoursesAndElections()
    {
        school("Children's Choir");
        runEdit(&DatabaseTools::changeSubjectHours, 1, ScriptedDialogs::enterInt(2), false);
        runEdit(&DatabaseTools::renameSubject, 1, ScriptedDialogs::enterText("Kids' Choir"), false);
        // Renaming changes the subject column only; the course is still called "Children's Choir
        // 1".
        QCOMPARE(courses().first(),
                 QStringList({"Kids' Choir", "Children's Choir 1", "2", "Choir"}));
        QCOMPARE(elections().first(), QStringList({"Lee", "Kids' Choir", "2", "Choir"}));
        QCOMPARE(elections().last(), QStringList({"Kim", "Kids' Choir", "2", ""}));
        runEdit(&DatabaseTools::deleteSubject, 1, ScriptedDialogs::click("Yes"), false);
        // What is left is the pair with 5 hours, which kept the old name because both earlier
        // edits matched on the hours as well.
        QCOMPARE(subjects(), QList<QStringList>({{"Children's Choir", "5"}, {"Physics", "5"}}));
        QCOMPARE(SqlRows::column("SELECT subject FROM table_1_elections ORDER BY id"),
                 QStringList({"Children's Choir", "Physics"}));
    }

    // The elections themselves stay and only lose the tag: rows 1 and 3 had Choir, row 2 keeps
    // Band and row 4 had none. Course 1 still carries Choir although the tag is gone from the list
    // of tags.
    void deleteTagClearsElectionsOnly()
    {
        school();
        ProgressWatch watch;
        runEdit(&DatabaseTools::deleteTag, 1, ScriptedDialogs::click("Yes"), false);
        QCOMPARE(tags(), QStringList({"Band"}));
        QCOMPARE(SqlRows::column("SELECT tag FROM table_1_elections ORDER BY id"),
                 QStringList({"", "Band", "", ""}));
        QCOMPARE(courses().first().at(3), QString("Choir"));
        QCOMPARE(watch.dialogs().first().title, QString("Deleting tags..."));
        QCOMPARE(watch.dialogs().first().maximum, 2);
    }

    void renameTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("refusal");
        // As with subjects, keeping the name is refused, because the tag finds itself in the
        // table.
        QTest::newRow("unchanged") << "Choir" << duplicateTag;
        QTest::newRow("taken") << "Band" << duplicateTag;
        QTest::newRow("empty") << "" << emptyName;
        QTest::newRow("new") << "Singers" << QString();
        QTest::newRow("apostrophe") << "Children's Choir" << QString();
    }
    void renameTag()
    {
        QFETCH(QString, tag);
        QFETCH(QString, refusal);
        school();
        const QStringList before = SqlRows::dump(1);
        ProgressWatch watch;
        // The dialogs are scripted here and not through runEdit, because the title and text of the
        // input dialog are checked too.
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText(tag));
        if (!refusal.isEmpty())
            dialogs.then(ScriptedDialogs::click("OK"));
        DatabaseTools::renameTag(1, 1);
        QCOMPARE(dialogs.prompts().first().title, QString("Tag"));
        QCOMPARE(dialogs.prompts().first().text, QString("Rename tag Choir:"));
        if (!refusal.isEmpty()) {
            QCOMPARE(dialogs.prompts().last().text, refusal);
            QCOMPARE(SqlRows::dump(1), before);
            return;
        }
        QCOMPARE(tags(), QStringList({tag, "Band"}));
        QCOMPARE(SqlRows::column("SELECT tag FROM table_1_elections ORDER BY id"),
                 QStringList({tag, "Band", tag, ""}));
        // Course tags are left alone by a rename, as they are by a delete.
        QCOMPARE(courses().first().at(3), QString("Choir"));
        QCOMPARE(watch.dialogs().first().title, QString("Renaming tag..."));
        // A second rename finds the escaped tag again.
        runEdit(&DatabaseTools::renameTag, 1, ScriptedDialogs::enterText("Again"), false);
        QCOMPARE(SqlRows::column("SELECT tag FROM table_1_elections ORDER BY id"),
                 QStringList({"Again", "Band", "Again", ""}));
    }

    void renameSubjectDialog()
    {
        school();
        ScriptedDialogs dialogs;
        QString initial;
        // The dialog has to open with the current name in its field. It is read before reject,
        // while the dialog still exists.
        dialogs.then([&](QDialog& dialog) {
            initial = qobject_cast<QInputDialog*>(&dialog)->textValue();
            dialog.reject();
        });
        DatabaseTools::renameSubject(1, 2);
        QCOMPARE(dialogs.prompts().first().title, QString("Subject"));
        QCOMPARE(dialogs.prompts().first().text, QString("Rename subject Math 5:"));
        QCOMPARE(initial, QString("Math"));
    }

    void failingStatementLeavesTheDatasetAsItWas()
    {
        school();
        // Makes updates of the courses fail. The dump is taken after this, so whatever the refusal
        // adds to the database is in both dumps.
        DatabaseFixture::refuse("locked", "UPDATE", "table_1_courses", "courses are locked");
        const QStringList before = SqlRows::dump(1);
        const QString log =
            runEdit(&DatabaseTools::renameSubject, 1, ScriptedDialogs::enterText("Algebra"), true);
        QCOMPARE(SqlRows::dump(1), before);
        QVERIFY2(log.startsWith("SQL-Error: "), qPrintable(log));
        // The log ends with the statement that failed. Its condition names both subject and hours,
        // which is what keeps Math with 5 hours out of the rename.
        QVERIFY(log.endsWith("\nUPDATE table_1_courses SET subject ='Algebra' WHERE (subject = "
                             "'Math' AND hours = 3); \n\n"));
        // The elections statement after the failure still ran, and was undone.
        QCOMPARE(log.count("SQL-Error: "), 1);
    }

    void abortLeavesTheDatasetAsItWas()
    {
        school();
        const QStringList before = SqlRows::dump(1);
        // The argument makes the watch abort the edit. No log dialog is scripted, so an abort is
        // not reported as an error.
        ProgressWatch watch(1);
        runEdit(&DatabaseTools::renameSubject, 1, ScriptedDialogs::enterText("Algebra"), false);
        QCOMPARE(SqlRows::dump(1), before);
        QCOMPARE(watch.dialogs().first().title, QString("Renaming subjects..."));
    }

    void unreadableTableIsReported()
    {
        // The builder creates the tables of dataset 1, so that there is one to drop.
        DatasetBuilder(1).subject({"Math", 3});
        DatabaseFixture::exec("DROP TABLE table_1_subjects");
        ScriptedDialogs dialogs;
        // The only dialog is the log: with the subject unreadable, the edit never asks for the
        // hours.
        dialogs.then(ScriptedDialogs::click("OK"));
        DatabaseTools::changeSubjectHours(1, 1);
        const QString log = dialogs.prompts().first().text;
        QVERIFY(log.startsWith("SQL-Error: "));
        // Two queries fail, first the one for all pairs and then the one for the edited id. The
        // second finds no row, which adds the message about the missing ID.
        QCOMPARE(log.count("SQL-Error: "), 2);
        QVERIFY(log.contains("\nSQL-Query: SELECT subject, hours FROM table_1_subjects; \n\n"));
        QVERIFY(log.endsWith("\nSQL-Query: SELECT subject, hours FROM table_1_subjects WHERE id "
                             "= 1; \n\nCritical error. ID 1 not found.\n"));
    }

private:
    // Owned by the test: created in init and deleted in cleanup, so it is valid only while a test
    // function runs.
    DatabaseFixture* m_db = nullptr;
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
NORVAK_TEST_MAIN(SubjectsTest)
#include "tst_subjects.moc"
