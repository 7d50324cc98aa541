// The editor of the Students tab, through the real window: the student's
// record edits, and the dialog that chooses the students who must not share
// a course with him.
#include "EditedRows.h"
#include "EditorWindow.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/StudentsNotTogetherDialog.h"
#include "settings/AppSettings.h"
#include "support/DatasetBuilder.h"
#include "support/ProgressWatch.h"
#include "support/TestMain.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>

namespace {

// The ids noted here come from the order in which buildDataset() adds the students. The tests
// address students by id in the window, but by name and birthday in the stored pairs.
const StudentRow eva{"Lang", "Eva", "2009-01-02", "f"}; // id 1
const StudentRow ina{"Roth", "Ina", "2009-03-04", "f"}; // id 2
const StudentRow lee{"Kim", "Lee", "2008-07-08", "m"};  // id 3

// Students in more get the ids from 4 on. Each pair is written as given, with its first student on
// the first side, which lets a test choose the side the edited student stands on.
void buildDataset(const QList<StudentRow>& more = {},
                  const QList<std::pair<StudentRow, StudentRow>>& pairs = {})
{
    DatasetBuilder dataset(1, "Q1");
    for (const StudentRow& student : QList<StudentRow>{eva, ina, lee} + more)
        dataset.student(student);
    for (const auto& [first, second] : pairs)
        dataset.notTogether(first, second);
}

// Ordered by id, that is in the order of writing, but without showing the ids: rows deleted and
// written again with the same content in the same order compare as equal.
QStringList pairRows()
{
    return joinedRows("SELECT lastName1, firstName1, birthday1, sex1, lastName2, firstName2, "
                      "birthday2, sex2 FROM table_1_students_not_together ORDER BY id");
}

// Includes the ids, so even rows that were deleted and written again identically count as changed.
// The tests that expect no write at all use this one.
QStringList pairRowsWithIds()
{
    return joinedRows("SELECT * FROM table_1_students_not_together ORDER BY id");
}

// Builds the text that pairRows() gives for one pair. The dialog saves an empty sex for the first
// student, so pair(eva, ina) is "Lang|Eva|2009-01-02||Roth|Ina|2009-03-04|f"; rows from the
// dataset builder carry that sex and need withFirstSex.
QString pair(const StudentRow& first, const StudentRow& second, bool withFirstSex = false)
{
    return QStringList{
        first.lastName,  first.firstName,  first.birthday,  withFirstSex ? first.sex : QString(),
        second.lastName, second.firstName, second.birthday, second.sex}
        .join('|');
}

// The cast is unchecked, so use this only for a dialog opened from the NotTogether column.
StudentsNotTogetherDialog& notTogether(QDialog& dialog)
{
    return static_cast<StudentsNotTogetherDialog&>(dialog);
}

// The ids of the listed students that are selected, ascending.
QStringList selectedIds(QDialog& dialog)
{
    QTableWidget* table = notTogether(dialog).table;
    QStringList ids;
    // Walks the rows as displayed; isRowSelected() counts a row only when it is selected as a
    // whole.
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->selectionModel()->isRowSelected(row, {}))
            ids << table->item(row, 0)->text();
    // Makes the result independent of the table's sorting. The ids are sorted as text, which
    // matches their numeric order as long as they have one digit, as they do here.
    ids.sort();
    return ids;
}

// A click on a student's row, as the user gives it: it toggles the row.
void clickStudent(QDialog& dialog, int id)
{
    QTableWidget* table = notTogether(dialog).table;
    // Searches by the id in the first column, because the position of a student depends on the
    // sorting.
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == QString::number(id)) {
            // Goes to the viewport, which receives an item view's mouse events and whose
            // coordinates visualItemRect() uses.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualItemRect(table->item(row, 1)).center());
            return;
        }
    // Reached when no row matched. QFAIL leaves this function only, so the caller's script carries
    // on and still closes the dialog.
    QFAIL("no such student listed");
}

// Records the selection shown, clicks the students' rows, then Accept.
ScriptedDialogs::Action chooseAndAccept(QStringList& shown, const QList<int>& clicks)
{
    // The list shown is captured by reference and filled when the dialog opens, so it must outlive
    // the scripted answer; the clicks are copied.
    return [&shown, clicks](QDialog& dialog) {
        // Must come before the clicks, since it is to record what the dialog had selected on its
        // own.
        shown = selectedIds(dialog);
        for (const int id : clicks)
            clickStudent(dialog, id);
        notTogether(dialog).acceptButton->click();
    };
}

} // namespace

// Most of these tests open the dialog for Eva, read the preselection and then compare the stored
// pairs. A pair names its students by last name, first name and birthday and has no ids, so it has
// to be matched and kept up to date by these fields.
class StudentsEditorTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    // Choose two, reopen: exactly those two; OK again writes the same rows.
    void roundTrip()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        ScriptedDialogs dialogs;
        QStringList first, second;
        dialogs.then(chooseAndAccept(first, {2, 3}));
        w.activate("studentsTable", 1, StudentsColumn::NotTogether);
        QVERIFY(first.isEmpty());
        // Sorted on both sides of the comparison, because it does not matter here which of the two
        // pairs was written first.
        QStringList stored = pairRows();
        stored.sort();
        QStringList expected{pair(eva, ina), pair(eva, lee)};
        expected.sort();
        QCOMPARE(stored, expected);
        // Several partners are summed up as a number, while a single one, as in Ina's row below,
        // is written out with name and birthday.
        QCOMPARE(w.text("studentsTable", 1, StudentsColumn::NotTogether), QString("2 students"));
        QCOMPARE(w.text("studentsTable", 2, StudentsColumn::NotTogether),
                 QString("Lang, Eva, 2009-01-02"));

        // Kept unsorted this time: saving again without a change must give the same rows in the
        // same order.
        const QStringList written = pairRows();
        dialogs.then(chooseAndAccept(second, {}));
        w.activate("studentsTable", 1, StudentsColumn::NotTogether);
        QCOMPARE(second, QStringList({"2", "3"}));
        QCOMPARE(pairRows(), written);
        // Two titles for two dialogs: neither save brought up a log.
        QCOMPARE(titles(dialogs), QStringList(2, "Student not together with"));
    }

    // Students compare as three fields: "A-B", "C" is not "A", "B-C".
    void namesThatJoinAlike_data()
    {
        QTest::addColumn<bool>("pairedListed"); // whether "A-B", "C" is a student
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("the paired student is not listed: nobody") << false << QStringList{};
        QTest::newRow("both listed: only the paired one") << true << QStringList{"5"};
    }

    void namesThatJoinAlike()
    {
        QFETCH(bool, pairedListed);
        QFETCH(QStringList, selected);
        // Shares birthday and sex with joinedB, so they differ only in where the name is split.
        // Joined with a hyphen, both would read "A-B-C".
        const StudentRow joinedA{"A", "B-C", "2009-09-09", "m"}; // id 4
        const StudentRow joinedB{"A-B", "C", "2009-09-09", "m"}; // id 5
        EditorWindow w;
        // joinedB gets the id 5 only when it is listed. Without it, the pair names a student who
        // does not exist, and joinedA must not be selected in its place.
        buildDataset(pairedListed ? QList<StudentRow>{joinedA, joinedB}
                                  : QList<StudentRow>{joinedA});
        w.open();
        // Planted after the window's rebuild, which drops pairs naming nobody.
        DatasetBuilder::reopen(1).notTogether(eva, joinedB);
        ScriptedDialogs dialogs;
        QStringList shown;
        // Leaves through Abort, so the selection is observed without the pair being written again.
        dialogs.then([&shown](QDialog& dialog) {
            shown = selectedIds(dialog);
            notTogether(dialog).abortButton->click();
        });
        // Closing the dialog rebuilds the tables even after Abort. That rebuild drops the pair of
        // the unknown student and reports it in a box that needs an answer.
        if (!pairedListed)
            dialogs.then(ScriptedDialogs::click("OK")); // the rebuild drops that pair
        w.activate("studentsTable", 1, StudentsColumn::NotTogether);
        QCOMPARE(shown, selected);
    }

    // A pair with the student on the second side is his too, and comes back
    // on the first side.
    void pairOnTheSecondSide()
    {
        EditorWindow w;
        // Eva is on the second side of the first pair and absent from the other one, which
        // therefore must be neither selected nor touched.
        buildDataset({}, {{ina, eva}, {ina, lee}});
        w.open();
        ScriptedDialogs dialogs;
        QStringList shown;
        dialogs.then(chooseAndAccept(shown, {}));
        w.activate("studentsTable", 1, StudentsColumn::NotTogether);
        QCOMPARE(shown, QStringList{"2"});
        // The pair of Ina and Lee comes first because it kept its id, while Eva's was removed and
        // written anew behind it. The empty first sex also shows that the dialog wrote the latter.
        QCOMPARE(pairRows(), QStringList({pair(ina, lee, true), pair(eva, ina)}));
    }

    // Accept with nobody selected removes his pairs on both sides.
    void acceptNobody()
    {
        EditorWindow w;
        buildDataset({}, {{ina, eva}, {eva, lee}, {ina, lee}});
        w.open();
        ScriptedDialogs dialogs;
        QStringList shown;
        // Both are preselected, and a click toggles, so these two clicks clear the selection.
        dialogs.then(chooseAndAccept(shown, {2, 3}));
        w.activate("studentsTable", 1, StudentsColumn::NotTogether);
        QCOMPARE(shown, QStringList({"2", "3"}));
        // The pair that does not involve Eva is left, with its first sex still in place.
        QCOMPARE(pairRows(), QStringList{pair(ina, lee, true)});
    }

    // A refused INSERT or an Abort keeps every pair as it was.
    void failedSave_data()
    {
        QTest::addColumn<bool>("abort"); // else a trigger refuses the INSERT
        QTest::addColumn<QString>("log");
        const QString nothing = "Nothing was saved: the students not together stay as they were.\n";
        // The log gives the error and its statement first and then the line that nothing was
        // saved; for Abort that line stands alone.
        QTest::newRow("a refused INSERT")
            << false
            << "SQL-Error: refused" + DatabaseFixture::refusalSuffix() +
                   "\nSQL-Query: INSERT INTO "
                   "table_1_students_not_together (lastName1, firstName1, birthday1, sex1, "
                   "lastName2, firstName2, birthday2, sex2) VALUES ('Lang', 'Eva', '2009-01-02', "
                   "'', "
                   "'Kim', 'Lee', '2008-07-08', 'm'); \n\n" +
                   nothing;
        QTest::newRow("Abort") << true << nothing;
    }

    void failedSave()
    {
        QFETCH(bool, abort);
        QFETCH(QString, log);
        EditorWindow w;
        // Eva starts with Ina as her partner. Clicking Lee adds him to the selection, so the save
        // has two rows to write.
        buildDataset({}, {{eva, ina}, {lee, ina}});
        w.open();
        // The condition matches Lee's row and would let Ina's through. One refused INSERT must
        // still undo the whole save, including the removal of the old pair.
        if (!abort)
            DatabaseFixture::refuse("refuse", "INSERT", "table_1_students_not_together", "refused",
                                    "NEW.lastName2 = 'Kim'");
        // Compared with the ids, so removing the old rows and restoring them under new ids would
        // not pass.
        const QStringList before = pairRowsWithIds();
        // Has to exist before the edit starts. The 1 belongs to the Abort row; the other row
        // passes -1 and fails through the trigger alone.
        ProgressWatch progress(abort ? 1 : -1);
        ScriptedDialogs dialogs;
        QStringList shown;
        // The second answer closes the log, which appears in both rows.
        dialogs.then(chooseAndAccept(shown, {3})).then(ScriptedDialogs::click("OK"));
        w.activate("studentsTable", 1, StudentsColumn::NotTogether);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text, log);
        QCOMPARE(pairRowsWithIds(), before);
        QCOMPARE(progress.dialogs().size(), 1);
        QCOMPARE(progress.dialogs()[0].cancelText, QString("Abort"));
    }

    // Abort, Escape and the close box write nothing; the geometry is kept
    // and the next dialog opens with it; the tables are rebuilt.
    void closeWays_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"Abort", "Escape", "close box"})
            QTest::newRow(way) << QString(way);
    }

    void closeWays()
    {
        QFETCH(QString, way);
        EditorWindow w;
        buildDataset({}, {{eva, ina}});
        w.open();
        // Starts empty, so a value found afterwards must have been stored by the dialog closed in
        // this test.
        currentSettings->studentsNotTogetherGeometry.clear();
        const QStringList before = pairRowsWithIds();
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        dialogs.then([way](QDialog& dialog) {
            dialog.resize(640, 480);
            // Selects Lee without accepting, so there is a changed selection that each way of
            // closing has to discard.
            clickStudent(dialog, 3);
            if (way == "Abort")
                notTogether(dialog).abortButton->click();
            else if (way == "Escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        w.activate("studentsTable", 1, StudentsColumn::NotTogether);
        QCOMPARE(pairRowsWithIds(), before);
        // The rebuild takes place although nothing was written, unlike after a cancelled input
        // dialog in the Planning tab.
        QVERIFY(rebuiltSinceMark(w.table("datasetsTable")));
        QVERIFY(!currentSettings->studentsNotTogetherGeometry.isEmpty());
        QSize reopened;
        // Reads the size while the second dialog is open, before anything else could change it.
        dialogs.then([&reopened](QDialog& dialog) {
            reopened = dialog.size();
            dialog.reject();
        });
        w.activate("studentsTable", 1, StudentsColumn::NotTogether);
        QCOMPARE(reopened, QSize(640, 480));
    }

    // The student himself and his namesakes are not listed; a name with a
    // placeholder is shown as it is.
    void contents()
    {
        // "%2" in the name would be replaced if the label were put together with chained
        // QString::arg() calls.
        const StudentRow percent{"Van %2", "Eva", "2009-01-02", "f"};  // id 4
        // Differs from the student above in the sex alone. Pairs are matched by name and birthday,
        // so he could not be told apart from him and is left out of the list.
        const StudentRow namesake{"Van %2", "Eva", "2009-01-02", "m"}; // id 5
        EditorWindow w;
        buildDataset({percent, namesake});
        w.open();
        ScriptedDialogs dialogs;
        QString label;
        QStringList rows;
        bool sorting = false;
        // Collects the contents into the variables outside, because they are gone once the dialog
        // closes. The checks made in here leave only the lambda when they fail.
        dialogs.then([&](QDialog& dialog) {
            StudentsNotTogetherDialog& shown = notTogether(dialog);
            label = dialog.findChild<QLabel*>()->text();
            sorting = shown.table->isSortingEnabled();
            for (int row = 0; row < shown.table->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < shown.table->columnCount(); ++column)
                    cells << shown.table->item(row, column)->text();
                rows << cells.join('|');
            }
            QStringList headers;
            for (int column = 0; column < shown.table->columnCount(); ++column)
                headers << shown.table->horizontalHeaderItem(column)->text();
            QCOMPARE(headers, QStringList({"ID", "Last Name", "First Name", "Birthday", "Sex"}));
            QCOMPARE(shown.table->selectionMode(), QAbstractItemView::MultiSelection);
            QCOMPARE(shown.table->editTriggers(), QAbstractItemView::NoEditTriggers);
            shown.abortButton->click();
        });
        w.activate("studentsTable", 4, StudentsColumn::NotTogether);
        QCOMPARE(label, QString("Please select all students that are not allowed to be together "
                                "with:\nVan %2, Eva, 2009-01-02"));
        QVERIFY(sorting);
        // The display order depends on the table's sorting, so the rows are put in order before
        // the comparison.
        rows.sort();
        // Three of the five students are left: neither 4, for whom the dialog was opened, nor 5.
        QCOMPARE(rows, QStringList({"1|Lang|Eva|2009-01-02|f", "2|Roth|Ina|2009-03-04|f",
                                    "3|Kim|Lee|2008-07-08|m"}));
    }

    // The pairs cannot be read: the log says why, and the dialog still lists
    // every student, none selected.
    void unreadablePairs()
    {
        EditorWindow w;
        buildDataset({}, {{eva, ina}});
        w.open();
        // Renamed after open(), so the first failed access is the dialog's own reading of the
        // pairs.
        DatabaseFixture::exec("ALTER TABLE table_1_students_not_together RENAME TO hidden_pairs");
        ScriptedDialogs dialogs;
        QStringList shown;
        int listed = 0;
        // The order matters: the log of the failed reading comes before the dialog, and that of
        // the rebuild after it.
        dialogs.then(ScriptedDialogs::click("OK"))
            .then([&](QDialog& dialog) {
                shown = selectedIds(dialog);
                listed = notTogether(dialog).table->rowCount();
                notTogether(dialog).abortButton->click();
            })
            .then(ScriptedDialogs::click("OK")); // the rebuild's log
        w.activate("studentsTable", 1, StudentsColumn::NotTogether);
        const QString missing =
            "SQL-Error: " + DatabaseFixture::missingTableText("table_1_students_not_together") +
            "\nSQL-Query: ";
        QCOMPARE(dialogs.prompts()[0].title, QString("Norvak"));
        // One SELECT for each side on which Eva can stand. The second one is still tried after the
        // first has failed, so the log holds both errors.
        QCOMPARE(dialogs.prompts()[0].text,
                 missing +
                     "SELECT lastName2, firstName2, birthday2 FROM table_1_students_not_together "
                     "WHERE lastName1 = 'Lang' AND firstName1 = 'Eva' AND birthday1 = "
                     "'2009-01-02'; \n\n" +
                     missing +
                     "SELECT lastName1, firstName1, birthday1 FROM table_1_students_not_together "
                     "WHERE lastName2 = 'Lang' AND firstName2 = 'Eva' AND birthday2 = "
                     "'2009-01-02'; \n\n");
        // Ina and Lee; Eva herself is never in her own list. Ina is not selected although the
        // renamed table still holds her pair with Eva.
        QCOMPARE(listed, 2);
        QVERIFY(shown.isEmpty());
    }

    // The record edits; the pairs follow the student, so the next rebuild
    // finds no unknown student in them.
    void recordEdits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("entered"); // "Yes" for the deletion
        QTest::addColumn<QStringList>("students");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("inasPartners");
        // Does not involve Eva and so appears unchanged in each data row.
        const QString inaLee = pair(ina, lee, true);
        QTest::newRow("last name")
            << int(StudentsColumn::LastName) << "Lang-Roth"
            << QStringList{"Lang-Roth|Eva|2009-01-02|f", "Roth|Ina|2009-03-04|f",
                           "Kim|Lee|2008-07-08|m"}
            << QStringList{"Roth|Ina|2009-03-04|f|Lang-Roth|Eva|2009-01-02|f", inaLee}
            << "2 students";
        // The birthday is one of the fields that identify a student, so the pair has to take over
        // the new date as well.
        QTest::newRow("birthday") << int(StudentsColumn::Birthday) << "2009-01-03"
                                  << QStringList{"Lang|Eva|2009-01-03|f", "Roth|Ina|2009-03-04|f",
                                                 "Kim|Lee|2008-07-08|m"}
                                  << QStringList{"Roth|Ina|2009-03-04|f|Lang|Eva|2009-01-03|f",
                                                 inaLee}
                                  << "2 students";
        // The pair keeps the old sex "f" for Eva. It still finds her, because students are matched
        // by name and birthday alone.
        QTest::newRow("sex") << int(StudentsColumn::Sex) << "x"
                             << QStringList{"Lang|Eva|2009-01-02|x", "Roth|Ina|2009-03-04|f",
                                            "Kim|Lee|2008-07-08|m"}
                             << QStringList{pair(ina, eva, true), inaLee} << "2 students";
        // Deleting Eva removes her pair, which leaves Ina a single partner; her cell therefore
        // changes from a number to Lee's name and birthday.
        QTest::newRow("delete") << int(StudentsColumn::Id) << "Yes"
                                << QStringList{"Roth|Ina|2009-03-04|f", "Kim|Lee|2008-07-08|m"}
                                << QStringList{inaLee} << "Kim, Lee, 2008-07-08";
    }

    void recordEdits()
    {
        QFETCH(int, column);
        QFETCH(QString, entered);
        QFETCH(QStringList, students);
        QFETCH(QStringList, pairs);
        QFETCH(QString, inasPartners);
        EditorWindow w;
        // Puts Eva on the second side, so an edit that updated the first side alone would leave
        // the old name in the pair.
        buildDataset({}, {{ina, eva}, {ina, lee}});
        w.open();
        ScriptedDialogs dialogs; // a rebuild that dropped a pair would show a log
        // "Yes" is no text to enter but marks the deletion, which asks in a message box.
        dialogs.then(entered == "Yes" ? ScriptedDialogs::clickButton(QMessageBox::Yes)
                                      : ScriptedDialogs::enterText(entered));
        w.activate("studentsTable", 1, column);
        // Just the edit's own dialog: a log from the rebuild would be a second prompt.
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(joinedRows("SELECT lastName, firstName, birthday, sex FROM table_1_students "
                            "ORDER BY id"),
                 students);
        QCOMPARE(pairRows(), pairs);
        QCOMPARE(w.text("studentsTable", 2, StudentsColumn::NotTogether), inasPartners);
    }

    void spacerDoesNothing()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        // The bare 5 is the spacer's position and has to follow if the table's columns change.
        w.activate("studentsTable", 1, 5);
        QVERIFY(dialogs.prompts().isEmpty());
        QVERIFY(!rebuiltSinceMark(w.table("datasetsTable")));
    }
};

NORVAK_TEST_MAIN(StudentsEditorTest)
#include "tst_students.moc"
