/*
 * Checks the student edits of DatabaseTools against real tables: the texts of their dialogs, the
 * names they refuse, and how a change reaches elections and pairs. A test builds dataset 1,
 * scripts the dialog answers, calls the edit and reads the tables back through students(),
 * electionStudents() and pairs(), or compares whole dumps where nothing may change. Answers must
 * be queued before the edit is called, since the edit opens its dialogs during the call. The last
 * tests make an edit fail or abort halfway and expect the dataset to be as before.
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
// The data tables also hold a QList<StudentRow>; Qt derives that metatype by itself once
// StudentRow is declared.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(StudentRow)

namespace {

const StudentRow anna{"Lee", "Anna", "2001-01-01", "f"};
const StudentRow bo{"Kim", "Bo", "2002-02-02", "m"};

// Anna (id 1) with three elections, Bo (id 2) with one, and pairs of Anna
// with Bo on either side.
void annaAndBo()
{
    // The order of the calls decides the ids that the tests rely on. Having Anna on the left of
    // one pair and on the right of the other makes an edit handle both sets of columns.
    DatasetBuilder(1)
        .studentWithElections(anna, {{"Math", 3}, {"Art", 2}, {"Music", 1}})
        .studentWithElections(bo, {{"Math", 3}})
        .notTogether(anna, bo)
        .notTogether(bo, anna);
}

// Sorted by id, so first() is the student with id 1, whom the edits change.
QList<QStringList> students()
{
    return SqlRows::query("SELECT lastName, firstName, birthday, sex FROM table_1_students ORDER "
                          "BY id");
}

QList<QStringList> electionStudents()
{
    return SqlRows::query("SELECT lastName, firstName, birthday, subject FROM table_1_elections "
                          "ORDER BY id");
}

QList<QStringList> pairs()
{
    return SqlRows::query("SELECT lastName1, firstName1, birthday1, lastName2, firstName2, "
                          "birthday2 FROM table_1_students_not_together ORDER BY id");
}

// Reads the input dialog's initial text, then enters a value.
ScriptedDialogs::Action enterAfterReading(QString* initial, const QString& value)
{
    // The text is read before it is overwritten, because entering the value ends the dialog. The
    // string behind the pointer must outlive the edit. For a dialog of another kind it stays as it
    // was.
    return [initial, value](QDialog& dialog) {
        if (auto* input = qobject_cast<QInputDialog*>(&dialog))
            *initial = input->textValue();
        ScriptedDialogs::enterText(value)(dialog);
    };
}

const QString duplicate = "Impossible. There is already a student with that name and birthday.\n";
const QString empty = "Impossible. Empty names are not allowed.\n";

} // namespace

class StudentsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_db = new DatabaseFixture; }
    void cleanup() { delete m_db; }

    // Dataset 4 is never built here, so both reads fail: the one of all students and the one of id
    // 5. The failed lookup then counts as an id not found, and all three messages arrive in one
    // box.
    void unreadableTableIsReported()
    {
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        DatabaseTools::renameStudentLastName(4, 5);
        const QString log = dialogs.prompts().first().text;
        QCOMPARE(log.count("SQL-Error: "), 2);
        QVERIFY(log.contains(
            "\nSQL-Query: SELECT lastName, firstName, birthday FROM table_4_students; \n\n"));
        QVERIFY(log.endsWith("\nSQL-Query: SELECT lastName, firstName, birthday FROM "
                             "table_4_students WHERE id = 5; \n\nCritical error. ID 5 not "
                             "found.\n"));
    }

    void deleteRefused_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("No") << false;
        QTest::newRow("closed") << true;
    }
    void deleteRefused()
    {
        QFETCH(bool, close);
        annaAndBo();
        const QStringList before = SqlRows::dump(1);
        ScriptedDialogs dialogs;
        // Closing the window has to count as No: one prompt, no deletion.
        dialogs.then(close ? ScriptedDialogs::closeWindow() : ScriptedDialogs::click("No"));
        DatabaseTools::deleteStudent(1, 1);
        QCOMPARE(dialogs.prompts().size(), 1);
        const Prompt question = dialogs.prompts().first();
        QCOMPARE(question.kind, QString("QMessageBox"));
        QCOMPARE(question.title, QString("Delete Student"));
        QCOMPARE(question.text,
                 QString("Please check that nobody currently use this dataset, because his work "
                         "will fail if the student will be deleted.\nDo you want to delete "
                         "student Lee Anna 2001-01-01 (ID=1) now?"));
        QCOMPARE(SqlRows::dump(1), before);
    }

    void deleteRemovesElectionsAndPairs()
    {
        annaAndBo();
        // Adds a pair without Anna. It must survive, which shows that pairs are deleted by student
        // and not wholesale.
        DatasetBuilder::reopen(1).notTogether(bo, {"Other", "Cy", "2003-03-03", ""});
        ProgressWatch watch;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("Yes"));
        DatabaseTools::deleteStudent(1, 1);
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(students(), QList<QStringList>({{"Kim", "Bo", "2002-02-02", "m"}}));
        // Anna's three elections are gone, while Bo's election in the same subject, Math, remains.
        QCOMPARE(electionStudents(), QList<QStringList>({{"Kim", "Bo", "2002-02-02", "Math"}}));
        QCOMPARE(pairs(),
                 QList<QStringList>({{"Kim", "Bo", "2002-02-02", "Other", "Cy", "2003-03-03"}}));
        QCOMPARE(watch.dialogs().first().title, QString("Deleting students..."));
    }

    // Elections carry name and birthday but no student id, so two students equal in both can't be
    // told apart there. Renaming id 1 also takes along the Art election entered with id 2, and
    // deleting id 1 then removes both.
    void twinsShareTheirElections()
    {
        DatasetBuilder(1)
            .studentWithElections(anna, {{"Math", 3}})
            .studentWithElections(anna, {{"Art", 2}});
        {
            // The inner block ends the first script before the second one is set up.
            ScriptedDialogs dialogs;
            dialogs.then(ScriptedDialogs::enterText("Lee-Park"));
            DatabaseTools::renameStudentLastName(1, 1);
        }
        QCOMPARE(electionStudents(),
                 QList<QStringList>({{"Lee-Park", "Anna", "2001-01-01", "Math"},
                                     {"Lee-Park", "Anna", "2001-01-01", "Art"}}));
        // The twin's own row is found by id and therefore keeps its old name.
        QCOMPARE(students().at(1).at(0), QString("Lee"));
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("Yes"));
        DatabaseTools::deleteStudent(1, 1);
        QCOMPARE(electionStudents(), QList<QStringList>());
    }

    void cancelChangesNothing()
    {
        annaAndBo();
        const QStringList before = SqlRows::dump(1);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::cancel());
        DatabaseTools::renameStudentLastName(1, 1);
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(SqlRows::dump(1), before);
    }

    void nameEdits_data()
    {
        QTest::addColumn<Edit>("edit");
        // Further students in the dataset, against whom the new name may clash.
        QTest::addColumn<QList<StudentRow>>("others");
        QTest::addColumn<StudentRow>("edited");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal"); // empty: accepted

        const Edit last = &DatabaseTools::renameStudentLastName;
        const Edit first = &DatabaseTools::renameStudentFirstName;
        const Edit birthday = &DatabaseTools::correctStudentBirthday;
        const QList<StudentRow> none;
        // The edited student takes part in the duplicate check, so entering the old name again is
        // refused. The check is case-sensitive: "lee" passes here, but not in the row after next,
        // where another student has it.
        QTest::newRow("unchanged") << last << none << anna << "Lee" << duplicate;
        QTest::newRow("other case") << last << none << anna << "lee" << QString();
        QTest::newRow("other case taken")
            << last << QList<StudentRow>{{"lee", "Anna", "2001-01-01", ""}} << anna << "lee"
            << duplicate;
        // Students are compared by their joined label. "Ann Lee" renamed to first name "Kim" and
        // "Ann" with first name "Lee Kim" both read "Ann Lee Kim 2001-01-01", so the edit is
        // refused although the single fields differ.
        QTest::newRow("same label, other split")
            << first << QList<StudentRow>{{"Ann", "Lee Kim", "2001-01-01", ""}}
            << StudentRow{"Ann Lee", "Bo", "2001-01-01", ""} << "Kim" << duplicate;
        QTest::newRow("birthday of a twin")
            << birthday << QList<StudentRow>{{"Lee", "Anna", "2001-01-02", ""}} << anna
            << "2001-01-02" << duplicate;
        // An empty last name is accepted as long as first name or birthday remains; the next row
        // has neither left.
        QTest::newRow("last name emptied") << last << none << anna << "" << QString();
        QTest::newRow("nothing left")
            << last << none << StudentRow{"Lee", "", "", ""} << "" << empty;
        QTest::newRow("first name emptied, birthday left")
            << first << none << StudentRow{"", "Anna", "2001", ""} << "" << QString();
        // Input is not trimmed, so a single blank is enough to make the student not empty.
        QTest::newRow("blank is a name")
            << birthday << none << StudentRow{"", "", "2001", ""} << " " << QString();
        QTest::newRow("apostrophe") << last << none << anna << "O'Neil" << QString();
        QTest::newRow("untrimmed") << first << none << anna << " Anna " << QString();
    }
    void nameEdits()
    {
        QFETCH(Edit, edit);
        QFETCH(QList<StudentRow>, others);
        QFETCH(StudentRow, edited);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        DatasetBuilder dataset(1);
        // The edited student is added first to get id 1, the id passed to the edit below.
        dataset.studentWithElections(edited, {{"Math", 3}, {"Art", 2}});
        for (const StudentRow& other : others)
            dataset.studentWithElections(other, {{"Math", 3}});
        dataset.notTogether(edited, bo);
        const QStringList before = SqlRows::dump(1);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText(value));
        // A refusal opens a second box, which needs an answer of its own. An accepted edit must do
        // without it.
        if (!refusal.isEmpty())
            dialogs.then(ScriptedDialogs::click("OK"));
        edit(1, 1);
        if (!refusal.isEmpty()) {
            QCOMPARE(dialogs.prompts().size(), 2);
            QCOMPARE(dialogs.prompts().at(1).title, QString("Norvak"));
            QCOMPARE(dialogs.prompts().at(1).text, refusal);
            QCOMPARE(SqlRows::dump(1), before);
            return;
        }
        QCOMPARE(dialogs.prompts().size(), 1);
        // Position of the edited field among last name, first name and birthday. Whatever is not
        // one of the two renames counts as birthday, so another edit in the data table needs its
        // own case here.
        const int column = edit == &DatabaseTools::renameStudentLastName    ? 0
                           : edit == &DatabaseTools::renameStudentFirstName ? 1
                                                                            : 2;
        QStringList expected{edited.lastName, edited.firstName, edited.birthday};
        // The value is expected exactly as entered, blanks and apostrophes included.
        expected[column] = value;
        QCOMPARE(students().first().mid(0, 3), expected);
        QCOMPARE(students().first().at(3), edited.sex);
        // Compares the whole table, which works because the accepted rows have no other students.
        // One that had would need their elections in the list too.
        QCOMPARE(electionStudents(), QList<QStringList>({expected + QStringList{"Math"},
                                                         expected + QStringList{"Art"}}));
        const QStringList pairWithBo = expected + QStringList{"Kim", "Bo", "2002-02-02"};
        // Bo exists here just as the partner in the pair; his half must stay untouched.
        QCOMPARE(pairs().first(), pairWithBo);
    }

    void dialogTexts_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("progressTitle");
        QTest::newRow("last name") << Edit(&DatabaseTools::renameStudentLastName) << "Last Name"
                                   << "Rename last name of student Lee Anna 2001-01-01:"
                                   << "Lee"
                                   << "Renaming last name...";
        QTest::newRow("first name") << Edit(&DatabaseTools::renameStudentFirstName) << "First Name"
                                    << "Rename first name of student Lee Anna 2001-01-01:"
                                    << "Anna"
                                    << "Renaming first name...";
        QTest::newRow("birthday") << Edit(&DatabaseTools::correctStudentBirthday) << "Birthday"
                                  << "Correct birthday of student Lee Anna 2001-01-01:"
                                  << "2001-01-01"
                                  << "Correcting birthday...";
        QTest::newRow("sex") << Edit(&DatabaseTools::correctStudentSex) << "Sex"
                             << "Correct sex of student Lee Anna 2001-01-01:"
                             << "f"
                             << "Correction sex...";
    }
    void dialogTexts()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, initial);
        QFETCH(QString, progressTitle);
        annaAndBo();
        ProgressWatch watch;
        ScriptedDialogs dialogs;
        QString shown;
        // "x" differs from all four initial texts, so it isn't refused as unchanged. No OK is
        // queued, since success shows no further box.
        dialogs.then(enterAfterReading(&shown, "x"));
        edit(1, 1);
        QCOMPARE(dialogs.prompts().first().kind, QString("QInputDialog"));
        QCOMPARE(dialogs.prompts().first().title, title);
        QCOMPARE(dialogs.prompts().first().text, label);
        QCOMPARE(shown, initial);
        // One dialog for the whole edit, although a rename changes three tables.
        QCOMPARE(watch.dialogs().size(), 1);
        QCOMPARE(watch.dialogs().first().title, progressTitle);
    }

    void sexChangesOnlyTheStudentRow()
    {
        annaAndBo();
        const QList<QStringList> elections = electionStudents();
        const QList<QStringList> pairsBefore = pairs();
        ScriptedDialogs dialogs;
        // Unlike a name, sex may be emptied without any condition.
        dialogs.then(ScriptedDialogs::enterText(""));
        DatabaseTools::correctStudentSex(1, 1);
        QCOMPARE(students().first(), QStringList({"Lee", "Anna", "2001-01-01", ""}));
        QCOMPARE(electionStudents(), elections);
        QCOMPARE(pairs(), pairsBefore);
    }

    // The second rename has to find the elections and pairs under the stored O'Neil. Were the
    // apostrophe not doubled again in the condition, they would not follow to O'Neil-Ray.
    void renamedAgainAfterAnApostrophe()
    {
        annaAndBo();
        for (const QString& name : {QString("O'Neil"), QString("O'Neil-Ray")}) {
            ScriptedDialogs dialogs;
            dialogs.then(ScriptedDialogs::enterText(name));
            DatabaseTools::renameStudentLastName(1, 1);
        }
        QCOMPARE(students().first().first(), QString("O'Neil-Ray"));
        // DISTINCT folds Anna's three elections into one name. Two results therefore mean that
        // none was left at O'Neil.
        QCOMPARE(SqlRows::column("SELECT DISTINCT lastName FROM table_1_elections ORDER BY id"),
                 QStringList({"O'Neil-Ray", "Kim"}));
        QCOMPARE(pairs(), QList<QStringList>(
                              {{"O'Neil-Ray", "Anna", "2001-01-01", "Kim", "Bo", "2002-02-02"},
                               {"Kim", "Bo", "2002-02-02", "O'Neil-Ray", "Anna", "2001-01-01"}}));
    }

    void failingStatementLeavesTheDatasetAsItWas()
    {
        annaAndBo();
        // The student row is updated before the elections, so the failure comes after a change
        // that had worked. The equal dump shows that this change is taken back as well.
        DatabaseFixture::refuse("locked", "UPDATE", "table_1_elections", "elections are locked");
        const QStringList before = SqlRows::dump(1);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText("Park")).then(ScriptedDialogs::click("OK"));
        DatabaseTools::renameStudentLastName(1, 1);
        QCOMPARE(SqlRows::dump(1), before);
        const QString log = dialogs.prompts().at(1).text;
        QVERIFY2(log.startsWith("SQL-Error: "), qPrintable(log));
        QVERIFY(log.contains("elections are locked"));
        // The log ends with the refused election update, so no entry for the pairs follows it.
        QVERIFY(log.endsWith("\nUPDATE table_1_elections SET lastName ='Park' WHERE (lastName = "
                             "'Lee' AND firstName = 'Anna' AND birthday = '2001-01-01'); \n\n"));
    }

    void abortLeavesTheDatasetAsItWas()
    {
        annaAndBo();
        const QStringList before = SqlRows::dump(1);
        // Aborts after the first statement, the deletion of the student row. That row must be back
        // afterwards, or Anna's elections would remain without a student.
        ProgressWatch watch(1);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("Yes"));
        DatabaseTools::deleteStudent(1, 1);
        // An abort is the user's own choice and brings up no log box; the confirmation stays the
        // one prompt.
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(SqlRows::dump(1), before);
    }

private:
    DatabaseFixture* m_db = nullptr;
};

NORVAK_TEST_MAIN(StudentsTest)
#include "tst_students.moc"
