/*
 * Runs ten record edits of DatabaseTools on a dataset full of apostrophes and checks what the user
 * is shown and which SQL is sent. One data-driven test passes an id that no row has and expects a
 * single message box and unchanged tables. The other has the database refuse updates and deletes,
 * so that the log box shown after the edit quotes the failed statements, which are then compared,
 * in order, with a written list. In both, quotedDataset() comes first, the dialog answers are
 * scripted next, and the edit is called last through an Edit pointer taking dataset number and row
 * id.
 */
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

using Edit = void (*)(int, int);
// QtTest keeps the cells of a data table as QVariant, so the function pointer type has to be a
// known metatype for addColumn and QFETCH.
Q_DECLARE_METATYPE(Edit)

namespace {

// Dataset 2 whose every row refers to the student O'Neil, the subject
// Children's Choir with 3 hours and the tag Kids' Band; each is row 1.
void quotedDataset()
{
    // The election below repeats these values by hand. They must stay equal, because the edits
    // find elections and pairs by last name, first name and birthday, not by id.
    const StudentRow student{"O'Neil", "Ann", "2001-01-01", "f"};
    CourseRow course;
    course.subject = "Children's Choir";
    course.course = "Choir 1";
    // Subjects are matched by name and hours together, so the course, the election and the subject
    // must agree on 3.
    course.hours = 3;
    DatasetBuilder(2)
        .student(student)
        .election({"O'Neil", "Ann", "2001-01-01", "Children's Choir", 3, "Kids' Band", ""})
        .course(course)
        .subject({"Children's Choir", 3})
        .tag("Kids' Band")
        .notTogether(student, student);
}

// Every change to the dataset fails, so that the log lists each statement.
void rejectEveryChange()
{
    // One refusal per table and event, its name built from both so that no two are alike. Inserts
    // are not refused.
    for (const QString& suffix : DatasetTables::suffixes())
        for (const QString& event : {QString("UPDATE"), QString("DELETE")})
            DatabaseFixture::refuse(QStringLiteral("reject_%1_%2").arg(suffix, event), event,
                                    DatasetTables::tableName(2, suffix),
                                    QStringLiteral("rejected"));
}

// The statements of the log's failure entries, in order.
QStringList failedStatements(const QString& log)
{
    // An entry is an error line, the statement and an empty line, such as "SQL-Error: x\nA; \n\n".
    // Splitting at the empty line gives one piece per entry, and skipping empty parts drops what
    // follows the last one.
    QStringList statements;
    for (const QString& entry : log.split("\n\n", Qt::SkipEmptyParts))
        statements << entry.section('\n', 1);
    // Only the first line of an entry is cut off, so "A; " keeps its trailing blank, and the
    // expected texts must end in one too. An error text with a line break of its own would leave
    // its rest in the result.
    return statements;
}

} // namespace

class RecordEditsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init() and cleanup() around each data row, so dataset and refusals are set up
    // anew for each edit.
    void init() { m_db = new DatabaseFixture; }
    void cleanup() { delete m_db; }

    void unknownRowShowsOnlyTheLog_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("deleteStudent") << Edit(&DatabaseTools::deleteStudent);
        QTest::newRow("renameStudentLastName") << Edit(&DatabaseTools::renameStudentLastName);
        QTest::newRow("renameStudentFirstName") << Edit(&DatabaseTools::renameStudentFirstName);
        QTest::newRow("correctStudentBirthday") << Edit(&DatabaseTools::correctStudentBirthday);
        QTest::newRow("correctStudentSex") << Edit(&DatabaseTools::correctStudentSex);
        QTest::newRow("deleteSubject") << Edit(&DatabaseTools::deleteSubject);
        QTest::newRow("renameSubject") << Edit(&DatabaseTools::renameSubject);
        QTest::newRow("changeSubjectHours") << Edit(&DatabaseTools::changeSubjectHours);
        QTest::newRow("deleteTag") << Edit(&DatabaseTools::deleteTag);
        QTest::newRow("renameTag") << Edit(&DatabaseTools::renameTag);
    }
    void unknownRowShowsOnlyTheLog()
    {
        QFETCH(Edit, edit);
        quotedDataset();
        // The dump is taken after the build and before the edit, so that any row changed by the
        // edit shows up as a difference.
        const QStringList before = SqlRows::dump(2);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        edit(2, 99);
        // One prompt means that the edit stops at the failed lookup, before it asks for a
        // confirmation or a new value.
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.prompts().first().title, QString("Norvak"));
        QCOMPARE(dialogs.prompts().first().text, QString("Critical error. ID 99 not found.\n"));
        QCOMPARE(SqlRows::dump(2), before);
    }

    void statements_data()
    {
        QTest::addColumn<Edit>("edit");
        // The answer is given to the first dialog of the edit: a button, a text or a number.
        QTest::addColumn<ScriptedDialogs::Action>("answer");
        QTest::addColumn<QStringList>("expected");

        // Key of a student in the elections. Inside an SQL literal the apostrophe is doubled, so
        // O'Neil is written 'O''Neil'. Sex is not part of the key.
        const QString student = "(lastName = 'O''Neil' AND firstName = 'Ann' AND birthday = "
                                "'2001-01-01')";
        // A pair row holds two students in numbered columns, so a student has to be looked for on
        // both sides.
        const QString pair1 = "(lastName1 = 'O''Neil' AND firstName1 = 'Ann' AND birthday1 = "
                              "'2001-01-01')";
        const QString pair2 = "(lastName2 = 'O''Neil' AND firstName2 = 'Ann' AND birthday2 = "
                              "'2001-01-01')";
        const QString subject = "(subject = 'Children''s Choir' AND hours = 3)";

        // The record's own row goes first, by id, then the rows that refer to it by value. One
        // DELETE covers both sides of a pair with OR, while the renames below need two statements,
        // since each side has its own columns to set.
        QTest::newRow("deleteStudent")
            << Edit(&DatabaseTools::deleteStudent) << ScriptedDialogs::click("Yes")
            << QStringList{"DELETE FROM table_2_students WHERE id = 1; ",
                           "DELETE FROM table_2_elections WHERE " + student + "; ",
                           "DELETE FROM table_2_students_not_together WHERE " + pair1 + " OR " +
                               pair2 + "; "};
        // The conditions still name O'Neil although the first statement sets D'Arcy: rows
        // referring to the student carry the old name until their own update.
        QTest::newRow("renameStudentLastName")
            << Edit(&DatabaseTools::renameStudentLastName) << ScriptedDialogs::enterText("D'Arcy")
            << QStringList{"UPDATE table_2_students SET lastName ='D''Arcy' WHERE id = 1; ",
                           "UPDATE table_2_elections SET lastName ='D''Arcy' WHERE " + student +
                               "; ",
                           "UPDATE table_2_students_not_together SET lastName1 ='D''Arcy' WHERE " +
                               pair1 + "; ",
                           "UPDATE table_2_students_not_together SET lastName2 ='D''Arcy' WHERE " +
                               pair2 + "; "};
        QTest::newRow("renameStudentFirstName")
            << Edit(&DatabaseTools::renameStudentFirstName) << ScriptedDialogs::enterText("Jo")
            << QStringList{"UPDATE table_2_students SET firstName ='Jo' WHERE id = 1; ",
                           "UPDATE table_2_elections SET firstName ='Jo' WHERE " + student + "; ",
                           "UPDATE table_2_students_not_together SET firstName1 ='Jo' WHERE " +
                               pair1 + "; ",
                           "UPDATE table_2_students_not_together SET firstName2 ='Jo' WHERE " +
                               pair2 + "; "};
        QTest::newRow("correctStudentBirthday")
            << Edit(&DatabaseTools::correctStudentBirthday) << ScriptedDialogs::enterText("2002")
            << QStringList{"UPDATE table_2_students SET birthday ='2002' WHERE id = 1; ",
                           "UPDATE table_2_elections SET birthday ='2002' WHERE " + student + "; ",
                           "UPDATE table_2_students_not_together SET birthday1 ='2002' WHERE " +
                               pair1 + "; ",
                           "UPDATE table_2_students_not_together SET birthday2 ='2002' WHERE " +
                               pair2 + "; "};
        // Sex is stored in the student row alone, hence one statement. A lone apostrophe becomes
        // four: the two quotes around the literal and the doubled character between them.
        QTest::newRow("correctStudentSex")
            << Edit(&DatabaseTools::correctStudentSex) << ScriptedDialogs::enterText("'")
            << QStringList{"UPDATE table_2_students SET sex ='''' WHERE id = 1; "};
        QTest::newRow("deleteSubject")
            << Edit(&DatabaseTools::deleteSubject) << ScriptedDialogs::click("Yes")
            << QStringList{"DELETE FROM table_2_subjects WHERE id = 1; ",
                           "DELETE FROM table_2_courses WHERE " + subject + "; ",
                           "DELETE FROM table_2_elections WHERE " + subject + "; "};
        QTest::newRow("renameSubject")
            << Edit(&DatabaseTools::renameSubject) << ScriptedDialogs::enterText("Kids' Choir")
            << QStringList{
                   "UPDATE table_2_subjects SET subject ='Kids'' Choir' WHERE id = 1; ",
                   "UPDATE table_2_courses SET subject ='Kids'' Choir' WHERE " + subject + "; ",
                   "UPDATE table_2_elections SET subject ='Kids'' Choir' WHERE " + subject + "; "};
        // Hours are a number and go in unquoted. The condition keeps the old 3 while the new value
        // is 4.
        QTest::newRow("changeSubjectHours")
            << Edit(&DatabaseTools::changeSubjectHours) << ScriptedDialogs::enterInt(4)
            << QStringList{"UPDATE table_2_subjects SET hours = 4 WHERE id = 1; ",
                           "UPDATE table_2_courses SET hours = 4 WHERE " + subject + "; ",
                           "UPDATE table_2_elections SET hours = 4 WHERE " + subject + "; "};
        // Elections outlive their tag: they are updated to an empty tag, not deleted.
        QTest::newRow("deleteTag")
            << Edit(&DatabaseTools::deleteTag) << ScriptedDialogs::click("Yes")
            << QStringList{"DELETE FROM table_2_tags WHERE id = 1; ",
                           "UPDATE table_2_elections SET tag = '' WHERE tag = 'Kids'' Band'; "};
        QTest::newRow("renameTag")
            << Edit(&DatabaseTools::renameTag) << ScriptedDialogs::enterText("Band's")
            << QStringList{
                   "UPDATE table_2_tags SET tag ='Band''s' WHERE id = 1; ",
                   "UPDATE table_2_elections SET tag = 'Band''s' WHERE tag = 'Kids'' Band'; "};
    }
    void statements()
    {
        QFETCH(Edit, edit);
        QFETCH(ScriptedDialogs::Action, answer);
        QFETCH(QStringList, expected);
        quotedDataset();
        // Without the refusals the statements would succeed and leave no failure entries to
        // compare.
        rejectEveryChange();
        ScriptedDialogs dialogs;
        dialogs.then(answer).then(ScriptedDialogs::click("OK"));
        edit(2, 1);
        QCOMPARE(dialogs.prompts().size(), 2);
        // Prompt 0 is the question or input dialog of the edit, prompt 1 the box with the log.
        const QString log = dialogs.prompts().at(1).text;
        // Up to four entries are expected from one edit, so a run has to go on after its first
        // failure.
        QCOMPARE(log.count("SQL-Error: "), expected.size());
        QCOMPARE(failedStatements(log), expected);
    }

private:
    // Lives from init() to cleanup(). The tests don't use the pointer but need the fixture alive.
    DatabaseFixture* m_db = nullptr;
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
NORVAK_TEST_MAIN(RecordEditsTest)
#include "tst_recordedits.moc"
