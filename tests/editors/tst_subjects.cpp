// The editor of the Subjects tab, through the real window: the record edits
// of a subject, its Max per Line, its switches and hiding it in the
// electives matrix.
#include "EditedRows.h"
#include "EditorWindow.h"
#include "mainwindow/TableColumns.h"
#include "store/DatabaseTools.h"
#include "support/DatasetBuilder.h"
#include "support/TestMain.h"

#include <QSpinBox>

namespace {

// Subjects 1 "Children's Choir" 3 (one course, Kant's; two electives; the
// own Max per Line given), 2 Math 3 (two lines, forcing desires) and 3
// Math 5.
void buildDataset(int choirMaxPerLine = 0)
{
    // The subjects get the ids 1 to 3 in the order they are added below. The tests depend on it:
    // they pass these ids to activate() and use id - 1 as the index into subjectRows().
    DatasetBuilder dataset(1, "Q1");
    dataset.hours({3}).maxCoursesPerLine(3).hours({5}).maxCoursesPerLine(5);
    // The quote in the name goes through every statement that addresses this subject, so a
    // statement that does not double it fails here.
    SubjectRow choir{"Children's Choir", 3};
    choir.maxPerLine = choirMaxPerLine;
    // Both switches start on here and off in Math 5, which gives switches() a row for turning each
    // of them off and on.
    SubjectRow math{"Math", 3};
    math.allocateTwoLines = true;
    math.forceDesires = true;
    // Two subjects share the name Math and differ only in their hours. An edit must therefore
    // match name and hours, while hiding goes by the name alone.
    dataset.subject(choir).subject(math).subject({"Math", 5});
    dataset.course({"Children's Choir", "Choir1", "Kant", 3});
    // The elections are read back by id: Eva's choir, Eva's Math 5, then Ina's choir. The expected
    // lists in recordEdits_data() follow this order.
    dataset.studentWithElections({"Lang", "Eva", "2009-01-02", "f"},
                                 {{"Children's Choir", 3}, {"Math", 5}});
    dataset.studentWithElections({"Roth", "Ina", "2009-03-04", "f"}, {{"Children's Choir", 3}});
}

// One string per subject, its fields joined by "|". The choir of buildDataset() reads "Children's
// Choir|3|0|0|0"; switches() splits such a row again, so the order of the fields matters there.
QStringList subjectRows()
{
    return joinedRows("SELECT subject, hours, maxPerLine, allocateTwoLines, forceDesires FROM "
                      "table_1_subjects ORDER BY id");
}

// Subjects, courses and elections each hold the pair of name and hours, so one query serves all
// three and shows whether an edit reached every copy of the pair.
QStringList namesAndHours(const char* table)
{
    return joinedRows(
        QStringLiteral("SELECT subject, hours FROM table_1_%1 ORDER BY id").arg(table));
}

// The word "refused" must be the message that refusedUpdate() passes to DatabaseFixture::refuse(),
// or the comparison with the box fails.
QString refusedLine()
{
    return "SQL-Error: refused" + DatabaseFixture::refusalSuffix() + "\n";
}

} // namespace

// Each test sets up the dataset before open(), so the window starts with its rows, and queues its
// answers before activate(), because the dialogs come up while that call runs. The expected
// results are then read from the database as well as from the window's tables.
class SubjectsEditorTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around every data row, and cleanup() also after a failed
    // one, so no row starts with the state of the one before.
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    // A rename or a change of hours carries the courses and elections with
    // it, and the dataset stays sound.
    void recordEdits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("answer"); // a text, a number, or "Yes"
        QTest::addColumn<QStringList>("subjects");
        QTest::addColumn<QStringList>("courses");
        QTest::addColumn<QStringList>("elections");
        // Two students chose the choir, so the new name must turn up twice among the elections. It
        // has a quote too, which tests the quoting of the new value as well as of the old one.
        QTest::newRow("rename") << int(SubjectsColumn::Subject) << "Subject"
                                << "Choir's Best"
                                << QStringList{"Choir's Best|3", "Math|3", "Math|5"}
                                << QStringList{"Choir's Best|3"}
                                << QStringList{"Choir's Best|3", "Math|5", "Choir's Best|3"};
        QTest::newRow("hours") << int(SubjectsColumn::Hours) << "Number of hours"
                               << "4" << QStringList{"Children's Choir|4", "Math|3", "Math|5"}
                               << QStringList{"Children's Choir|4"}
                               << QStringList{"Children's Choir|4", "Math|5", "Children's Choir|4"};
        // The Id column is the one that deletes. The choir's course and both its elections go with
        // it, and only Eva's Math 5 remains.
        QTest::newRow("delete") << int(SubjectsColumn::Id) << "Delete Subject"
                                << "Yes" << QStringList{"Math|3", "Math|5"} << QStringList{}
                                << QStringList{"Math|5"};
    }

    void recordEdits()
    {
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(QString, answer);
        QFETCH(QStringList, subjects);
        QFETCH(QStringList, courses);
        QFETCH(QStringList, elections);
        EditorWindow w;
        buildDataset();
        w.open();
        ScriptedDialogs dialogs;
        // The answer and the column decide which kind of dialog is expected: a question for "Yes",
        // a number input for the hours, a text input otherwise. Hours start at 1, whereas Max per
        // Line also takes 0, which has a meaning of its own there.
        if (answer == "Yes")
            dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes));
        else if (column == SubjectsColumn::Hours)
            dialogs.then(enterIntInRange(1, 99, answer.toInt()));
        else
            dialogs.then(ScriptedDialogs::enterText(answer));
        // The second argument is the id of the subject, not its row in the table.
        w.activate("subjectsTable", 1, column);
        QCOMPARE(titles(dialogs), QStringList{title});
        QCOMPARE(namesAndHours("subjects"), subjects);
        QCOMPARE(namesAndHours("courses"), courses);
        QCOMPARE(namesAndHours("elections"), elections);
        // The database is already checked; this shows that the window's table followed, with two
        // rows left after the deletion.
        QCOMPARE(w.table("subjectsTable")->rowCount(), subjects.size());
        DatabaseTools::checkDataset(1); // a finding would be an unanswered dialog
        // The count is taken after checkDataset(), so a single prompt proves two things: the edit
        // asked once, and the check had nothing to report.
        QCOMPARE(dialogs.prompts().size(), 1);
    }

    // The dialog proposes the number shown, the window-wide one included.
    void maxPerLine_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("global");
        // The number the dialog should open with: the subject's own value unless that is 0,
        // otherwise the one of the spin box. Own 4 and global 2 give 4; own 0 and global 2 give 2.
        QTest::addColumn<int>("proposed");
        QTest::addColumn<int>("entered"); // -1: Cancel
        QTest::addColumn<QString>("stored");
        QTest::newRow("an own value") << 3 << 0 << 3 << 5 << "5";
        // Confirming the proposed 2 unchanged still writes it, so the subject no longer follows
        // the spin box afterwards.
        QTest::newRow("the window-wide value becomes the own") << 0 << 2 << 2 << 2 << "2";
        QTest::newRow("0 follows the window-wide value again") << 4 << 2 << 4 << 0 << "0";
        QTest::newRow("nothing shown proposes 0") << 0 << 0 << 0 << 7 << "7";
        QTest::newRow("Cancel") << 3 << 0 << 3 << -1 << "3";
    }

    void maxPerLine()
    {
        QFETCH(int, own);
        QFETCH(int, global);
        QFETCH(int, proposed);
        QFETCH(int, entered);
        QFETCH(QString, stored);
        EditorWindow w;
        buildDataset(own);
        MainWindow& window = w.open();
        child<QSpinBox>(window, "maxSameSubjectsSpinBox")->setValue(global);
        // The mark comes after setValue(), so that only a rebuild from here on counts.
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        // Outside the range of the input, so the comparison with the proposed number fails if the
        // dialog never appears.
        int shown = -100;
        // This runs while the dialog is open. The number has to be read before the answer is
        // given, since entering a value replaces it.
        dialogs.then([&](QDialog& dialog) {
            shown = static_cast<QInputDialog&>(dialog).intValue();
            if (entered < 0)
                ScriptedDialogs::cancel()(dialog);
            else
                enterIntInRange(0, 99, entered)(dialog);
        });
        w.activate("subjectsTable", 1, SubjectsColumn::MaxPerLine);
        QCOMPARE(dialogs.lastPrompt().title, QString("Max Same Subjects per Line"));
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("Select new max same subjects per line (0 is default):"));
        QCOMPARE(shown, proposed);
        QCOMPARE(SqlRows::column("SELECT maxPerLine FROM table_1_subjects WHERE id = 1"),
                 QStringList{stored});
        QVERIFY(rebuiltSinceMark(w.table("datasetsTable"))); // also after Cancel
    }

    void switches_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("after"); // allocateTwoLines|forceDesires
        // Subject 3 starts at "0|0", subject 2 at "1|1". Each row flips one switch and also shows
        // that the other keeps its value.
        QTest::newRow("two lines on") << 3 << int(SubjectsColumn::AllocateTwoLines) << "1|0";
        QTest::newRow("two lines off") << 2 << int(SubjectsColumn::AllocateTwoLines) << "0|1";
        QTest::newRow("force desires on") << 3 << int(SubjectsColumn::ForceDesires) << "0|1";
        QTest::newRow("force desires off") << 2 << int(SubjectsColumn::ForceDesires) << "1|0";
        QTest::newRow("a name with a quote") << 1 << int(SubjectsColumn::ForceDesires) << "0|1";
    }

    void switches()
    {
        QFETCH(int, subject);
        QFETCH(int, column);
        QFETCH(QString, after);
        EditorWindow w;
        buildDataset();
        w.open();
        const QStringList before = subjectRows();
        w.activate("subjectsTable", subject, column);
        QStringList expected = before;
        const QStringList fields = before[subject - 1].split('|');
        // Only the last two fields are replaced: for the choir, "Children's Choir|3|0|0|0" becomes
        // "Children's Choir|3|0|0|1". Comparing all rows then shows that switching one Math leaves
        // the other alone.
        expected[subject - 1] = QStringList{fields[0], fields[1], fields[2], after}.join('|');
        QCOMPARE(subjectRows(), expected);
        const QString on = after.split('|').at(column == SubjectsColumn::ForceDesires ? 1 : 0);
        QCOMPARE(w.text("subjectsTable", subject, column),
                 on == "1" ? QString("X") : QString("<none>"));
    }

    // Hiding goes by name: both Math columns of the matrix hide, and show
    // again from either row.
    void hidden()
    {
        EditorWindow w;
        buildDataset();
        MainWindow& window = w.open();
        QTableWidget* matrix = w.table("electivesTable");
        // Reads the matrix anew at each call, so the same check serves after hiding and after
        // showing again.
        const auto hiddenColumns = [matrix] {
            QList<int> columns;
            for (int column = 0; column < matrix->columnCount(); ++column)
                if (matrix->isColumnHidden(column))
                    columns << column;
            return columns;
        };
        // The matrix has its subject columns in the order of the subjects: the choir comes first,
        // then Math 3 and Math 5.
        const QList<int> mathColumns{ElectivesColumn::FirstSubject + 1,
                                     ElectivesColumn::FirstSubject + 2};
        // Hiding belongs to the window, not to the dataset: the dump at the end must equal this
        // one.
        const QStringList before = SqlRows::dump(1);
        w.activate("subjectsTable", 3, SubjectsColumn::Hidden);
        QCOMPARE(window.hiddenSubjects, QSet<QString>{"Math"});
        QCOMPARE(hiddenColumns(), mathColumns);
        // The click was in the row of Math 5, yet the row of Math 3 has to show the cross too.
        QCOMPARE(w.text("subjectsTable", 2, SubjectsColumn::Hidden), QString("X"));
        w.activate("subjectsTable", 2, SubjectsColumn::Hidden);
        QVERIFY(window.hiddenSubjects.isEmpty());
        QVERIFY(hiddenColumns().isEmpty());
        QCOMPARE(SqlRows::dump(1), before);
    }

    void spacersDoNothing_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("after the hours") << 3;
        QTest::newRow("before Hidden") << 7;
    }

    void spacersDoNothing()
    {
        QFETCH(int, column);
        EditorWindow w;
        buildDataset();
        w.open();
        // A spacer must not even rebuild the tables, unlike a cancelled Max per Line, which does.
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        w.activate("subjectsTable", 1, column);
        QVERIFY(dialogs.prompts().isEmpty());
        QVERIFY(!rebuiltSinceMark(w.table("datasetsTable")));
    }

    // A refused update is shown at once, as it ran; the tables are rebuilt.
    void refusedUpdate_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("statement");
        // The condition names the subject by name and hours instead of its id, with the quote
        // doubled. The blank after the semicolon belongs to the text shown and is compared too.
        QTest::newRow("Max per Line") << int(SubjectsColumn::MaxPerLine)
                                      << "UPDATE table_1_subjects SET maxPerLine = 5 WHERE "
                                         "(subject = 'Children''s Choir' AND hours = 3); ";
        QTest::newRow("Allocate Two Lines") << int(SubjectsColumn::AllocateTwoLines)
                                            << "UPDATE table_1_subjects SET allocateTwoLines = 1 "
                                               "WHERE (subject = 'Children''s Choir' AND hours = "
                                               "3); ";
    }

    void refusedUpdate()
    {
        QFETCH(int, column);
        QFETCH(QString, statement);
        EditorWindow w;
        buildDataset();
        w.open();
        // The refusal is set up last, so it meets nothing but the edit under test.
        DatabaseFixture::refuse("refuse", "UPDATE", "table_1_subjects", "refused");
        const QStringList before = subjectRows();
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        // Max per Line asks for the number before it writes, so its row needs one answer more. A
        // switch writes at once, and the error box is its only dialog.
        if (column == SubjectsColumn::MaxPerLine)
            dialogs.then(ScriptedDialogs::enterInt(5));
        dialogs.then(ScriptedDialogs::click("OK"));
        w.activate("subjectsTable", 1, column);
        QCOMPARE(dialogs.lastPrompt().kind, QString("QMessageBox"));
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text, refusedLine() + "SQL-Query: " + statement);
        QCOMPARE(subjectRows(), before);
        QVERIFY(rebuiltSinceMark(w.table("datasetsTable")));
    }

    // Hours that are no whole number write nothing.
    void hoursNoNumber()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        const int row = w.rowOf("subjectsTable", 1);
        // Only the cell changes, the database keeps 3. The editor takes the hours for its
        // condition from the cell, and there this text would make the condition true for every
        // subject.
        w.table("subjectsTable")->item(row, SubjectsColumn::Hours)->setText("3 OR 1=1");
        const QStringList before = subjectRows();
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        w.activate("subjectsTable", 1, SubjectsColumn::ForceDesires);
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("3 OR 1=1 is not a whole number. Nothing was changed."));
        // All subjects are compared, not just the choir, because a condition that is too wide
        // would show in the other rows.
        QCOMPARE(subjectRows(), before);
    }
};

// The class is declared in a source file, not in a header, so its moc output has to be included
// below.
NORVAK_TEST_MAIN(SubjectsEditorTest)
#include "tst_subjects.moc"
