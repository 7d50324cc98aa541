/*
 * Checks that duplicating a dataset through its dialog yields an equal second dataset, and what is
 * left behind when the user cancels, aborts the copying or a statement fails. Each test builds a
 * database, queues the answers to the coming dialogs, calls duplicate and then reads the tables
 * with SQL. The answers have to be queued first, because duplicate runs its dialogs before it
 * returns. Its result is true in these tests even when nothing was copied, and false for the
 * aborted copy.
 */
#include "generation/GenerationRun.h"
#include "mainwindow/DatasetDuplication.h"
#include "seams/Progress.h"
#include "settings/AppSettings.h"
#include "support/ContextTranslator.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/RunLog.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

namespace {

const StudentRow ann{"Smith", "Ann", "2008-01-01", "f"};
const StudentRow bob{"Brown", "Bob", "2008-02-02", "m"};

// A dataset with rows in every one of its eight tables.
void fullDataset(int id, const QString& yearName)
{
    DatasetBuilder dataset(id, yearName, "original");
    dataset.subject({.subject = "Math", .hours = 4})
        .hours({.hours = 4, .exportText = "2+2", .export2 = "4"})
        .maxCoursesPerLine(4, {2, 3})
        .course({.subject = "Math", .course = "M1", .teacher = "Tee", .hours = 4})
        .studentWithElections(ann, {{"Math", 4}})
        .student(bob)
        .election({bob.lastName, bob.firstName, bob.birthday, "Math", 4, "Choir", "M1"})
        .notTogether(ann, bob)
        .tag("Choir", true);
}

// The dump of a dataset without the table prefix, to compare two datasets.
QStringList rows(int id)
{
    return SqlRows::dump(id);
}

} // namespace

class DuplicationTest : public QObject {
    Q_OBJECT

private slots:
    void copiesAllEightTables_data()
    {
        // The year name is part of the entry the user picks, so a name with the separator in it
        // gives 3 - Q1 - O'Neil's, and an empty one leaves nothing after the separator.
        QTest::addColumn<QString>("yearName");
        QTest::newRow("plain") << "Q1";
        QTest::newRow("with separator and quote") << "Q1 - O'Neil's";
        QTest::newRow("empty") << "";
    }

    void copiesAllEightTables()
    {
        QFETCH(QString, yearName);
        DatabaseFixture db;
        fullDataset(3, yearName);
        QWidget window;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText("3 - " + yearName));
        QVERIFY(DatasetDuplication::duplicate(&window));
        QCOMPARE(dialogs.prompts().first().title, QString("Duplicate Dataset"));
        QCOMPARE(dialogs.prompts().first().text, QString("Select Dataset:"));
        QCOMPARE(rows(4), rows(3));
        // Two empty dumps would be equal as well, so the size is checked too: one row in each of
        // six tables, two students and two elections, 10 together.
        QCOMPARE(rows(4).size(), 10);
        QCOMPARE(SqlRows::query("SELECT yearName, comment FROM indexTableOfContent WHERE id = 4"),
                 (QList<QStringList>{{yearName, "Duplicate"}}));
    }

    void commentIsTheTranslationOfDuplicate()
    {
        DatabaseFixture db;
        DatasetBuilder(1, "Q1");
        // The expected comment carries the context QMainWindow, so the test fails if the text is
        // looked up under another context.
        const ContextTranslator translator({"Duplicate"});
        QWidget window;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText("1 - Q1"));
        QVERIFY(DatasetDuplication::duplicate(&window));
        QCOMPARE(SqlRows::column("SELECT comment FROM indexTableOfContent WHERE id = 2"),
                 QStringList({ContextTranslator::marked("Duplicate", "QMainWindow")}));
    }

    // The copy is the same problem: the same seed places the same courses in
    // the same lines and the same students in the same courses.
    void copyGeneratesTheSamePlacement()
    {
        DatabaseFixture db;
        AppSettings settings;
        settings.exportNorvakCsv = settings.exportNorvakText = false;
        settings.exportOrvo = settings.exportKurs42 = false;
        currentSettings = &settings;
        DatasetBuilder dataset(1, "Q1");
        const QStringList subjects{"Ma", "En", "Bi", "Ch", "Ph"};
        for (const QString& subject : subjects) {
            dataset.subject({.subject = subject, .hours = 2});
            for (int course = 1; course <= 2; ++course)
                dataset.course({.subject = subject,
                                .course = subject + QString::number(course),
                                .teacher = subject + "T" + QString::number(course),
                                .hours = 2});
        }
        dataset.hours({.hours = 2, .maxLines = 6, .exportText = "2", .export2 = "2"})
            .maxCoursesPerLine(2);
        for (int student = 0; student < 12; ++student) {
            QList<QPair<QString, int>> elections;
            // The offsets 0, 2 and 4 differ modulo 5, so each student elects three different
            // subjects: student 3 gets the indices 3, 0 and 2, that is Ch, Ma and Bi.
            for (int k = 0; k < 3; ++k)
                elections.append({subjects[(student + 2 * k) % subjects.size()], 2});
            dataset.studentWithElections({"L" + QString::number(student), "F", "2008", "m"},
                                         elections);
        }
        QWidget window;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText("1 - Q1"));
        QVERIFY(DatasetDuplication::duplicate(&window));

        QString original;
        QString copy;
        // Both calls pass the same arguments but for the dataset id and the output, so a differing
        // placement would come from the copied data.
        const QString seed = runGenerator(1, "4711", 0, 60, true, true, false, false, &original);
        QCOMPARE(runGenerator(2, "4711", 0, 60, true, true, false, false, &copy), seed);
        // Guards against two empty outputs passing the comparison below: student L0 has to be
        // named.
        QVERIFY2(original.contains("L0"), qPrintable(original));
        // Only the time taken may differ.
        QCOMPARE(withoutElapsedTime(copy), withoutElapsedTime(original));
    }

    void noDatasetWarns()
    {
        DatabaseFixture db;
        QWidget window;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        // Having nothing to copy still counts as a normal end: the result is true and the index
        // stays empty.
        QVERIFY(DatasetDuplication::duplicate(&window));
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak Warning"));
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("There is any dataset that can be duplicated."));
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM indexTableOfContent").toInt(), 0);
    }

    void cancelCreatesNothing()
    {
        DatabaseFixture db;
        fullDataset(1, "Q1");
        QWidget window;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::cancel());
        QVERIFY(DatasetDuplication::duplicate(&window));
        // The source alone is left, so no index entry is made before the choice is confirmed.
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM indexTableOfContent").toInt(), 1);
    }

    void abortKeepsWhatWasCopied()
    {
        DatabaseFixture db;
        fullDataset(1, "Q1");
        QWidget window;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText("1 - Q1"));
        // The observer cancels the progress dialog at step 2 of 8. By then the one course is
        // copied and the subject is not, and the new index entry still has an empty name and
        // comment.
        Progress::setObserver([](QProgressDialog& dialog) {
            if (dialog.maximum() == 8 && dialog.value() == 2)
                dialog.cancel();
        });
        // The result is kept instead of being checked at once: a failing QVERIFY leaves the
        // function, and the observer would stay set for later tests.
        const bool refresh = DatasetDuplication::duplicate(&window);
        Progress::setObserver({});
        QVERIFY(!refresh);
        QCOMPARE(SqlRows::query("SELECT yearName, comment FROM indexTableOfContent WHERE id = 2"),
                 (QList<QStringList>{{"", ""}}));
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_2_courses").toInt(), 1);
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_2_subjects").toInt(), 0);
    }

    void missingSourceTableIsLoggedAndTheRestCopied()
    {
        DatabaseFixture db;
        fullDataset(1, "Q1");
        // With its source gone, the INSERT for the tags fails and is reported in the second
        // dialog, while both elections still arrive.
        DatabaseFixture::exec("DROP TABLE table_1_tags");
        QWidget window;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText("1 - Q1")).then(ScriptedDialogs::click("OK"));
        QVERIFY(DatasetDuplication::duplicate(&window));
        const QString log = dialogs.lastPrompt().text;
        QVERIFY2(log.startsWith("SQL-Error: "), qPrintable(log));
        QVERIFY(
            log.contains("\nINSERT INTO table_2_tags SELECT * FROM table_1_tags; \n\nSQL-Query: "
                         "INSERT INTO table_2_tags SELECT * FROM table_1_tags; \n\n"));
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_2_elections").toInt(), 2);
    }

    void failedCreationCopiesNothing()
    {
        DatabaseFixture db;
        fullDataset(1, "Q1");
        QWidget window;
        ScriptedDialogs dialogs;
        // The index becomes unreadable while the user picks the source.
        dialogs
            .then([](QDialog& dialog) {
                // The rename happens inside the answer, when the list of datasets has already been
                // read, so the choice still works and creating the entry for the copy then fails.
                DatabaseFixture::exec("ALTER TABLE indexTableOfContent RENAME TO lostIndex");
                ScriptedDialogs::enterText("1 - Q1")(dialog);
            })
            .then(ScriptedDialogs::click("OK"));
        QVERIFY(DatasetDuplication::duplicate(&window));
        QVERIFY(dialogs.lastPrompt().text.contains(
            "The new dataset could not be created, so nothing was copied."));
        // Eight tables are those of dataset 1 alone; none were made for a second.
        QCOMPARE(SqlRows::datasetTables().size(), 8);
    }
};

// A class with Q_OBJECT in a source file needs its generated code included below the class, or the
// program does not link.
NORVAK_TEST_MAIN(DuplicationTest)
#include "tst_duplication.moc"
