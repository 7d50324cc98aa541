// The editors of the Hours tab: the hours table and the max courses per
// line table, through the real window.
#include "EditorWindow.h"
#include "mainwindow/TableColumns.h"
#include "support/DatasetBuilder.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QComboBox>

namespace {

// First line of the message expected after a refused statement. The word "refused" must stay the
// same text that refuse() hands to the fixture, and the closing newline lets callers append the
// SQL statement directly.
QString refusedLine()
{
    return "SQL-Error: refused" + DatabaseFixture::refusalSuffix() + "\n";
}

// Hours 3 (id 1, a student needs two of its lines), 5 (id 2, Min Lines 0)
// and 1 (id 3); one max courses row for each, with the same ids.
void buildDataset()
{
    // Dataset number 1 is why the tests read tables named table_1_... Rows are added in a fixed
    // order because the tests address them by the ids 1, 2 and 3.
    DatasetBuilder dataset(1, "Q1");
    HoursRow three{3};
    // Min Students 10 and the suffix "-" are starting values that the dialogs must show:
    // numberColumns expects the Min Students dialog to open at 10, textColumns expects "-" to be
    // prefilled.
    three.minStudents = 10;
    three.suffix = "-";
    dataset.hours(three).hours({5}).hours({1});
    dataset.maxCoursesPerLine(3, {4}).maxCoursesPerLine(5).maxCoursesPerLine(1);
    // Math exists with 3 and with 5 hours so that placeInto gets its warning about the same
    // subject with different hours.
    dataset.subject({"Math", 3}).subject({"Math", 5}).subject({"Art", 3}).subject({"Bio", 1});
    // Two electives of 3 hours for one student give row 1 its Min Lines of 2. That number returns
    // as the lower bound of the Max Lines dialog and as Max Lines of the row that replaces a
    // removed one.
    dataset.studentWithElections({"Lang", "Eva", "2009-01-02", "f"}, {{"Math", 3}, {"Art", 3}});
}

// Makes the fixture refuse one kind of statement on one table. The tests call it after open(), so
// that building the dataset and filling the window are not hit by the refusal.
void refuse(const char* event, const char* table)
{
    DatabaseFixture::refuse("refuse", QLatin1String(event), QLatin1String(table), "refused");
}

// Reads one cell as text. A missing row yields "<no row>" instead of an index out of range, so a
// comparison fails with a readable value. Column and table are pasted into the statement, so pass
// only fixed names.
QString stored(const QString& column, const char* table, int id)
{
    return SqlRows::query(QStringLiteral("SELECT %1 FROM %2 WHERE id = %3")
                              .arg(column, QLatin1String(table))
                              .arg(id))
        .value(0)
        .value(0, "<no row>");
}

// Answers an integer dialog after checking where it starts and its range.
ScriptedDialogs::Action enterIntFrom(int initial, int minimum, int maximum, int value)
{
    // Captures by value, because the action runs later, when the dialog opens, and the parameters
    // are gone by then. The starting value is compared first, since entering the new one
    // overwrites it. A failed check returns from this lambda only, not from the test function that
    // queued it.
    return [=](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        QVERIFY(input);
        QCOMPARE(input->intValue(), initial);
        enterIntInRange(minimum, maximum, value)(dialog);
    };
}

} // namespace

// Each test creates the window, builds the dataset and only then opens it, so the tables are
// filled from the finished data. Answers are queued in ScriptedDialogs before activate(), because
// the dialogs open while that call runs. Afterwards the tests compare the prompts, the database
// and the cell text, since each of them can be wrong on its own.
class HoursEditorsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every data row, also when a check has ended
    // the row early, so no row starts with the state of another.
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void numberColumns_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QList<int>>("dialog"); // initial, minimum, maximum, entered
        QTest::addColumn<QString>("stored");    // column=value afterwards
        // The minimum is 2, not 0, because Eva needs two lines of 3 hours. The row with 5 hours
        // below has no such student and allows 0.
        QTest::newRow("Max Lines from Min Lines")
            << 1 << int(HoursColumn::MaxLines) << "Max Lines"
            << "Select max allowed lines for subjects with 3 hours:" << QList<int>{10, 2, 25, 7}
            << "maxLines=7";
        // The dialog accepts 0 here, yet the stored value stays at 10. Min Students below is the
        // contrast: there 0 is written.
        QTest::newRow("Max Lines 0 is not written")
            << 2 << int(HoursColumn::MaxLines) << "Max Lines"
            << "Select max allowed lines for subjects with 5 hours:" << QList<int>{10, 0, 25, 0}
            << "maxLines=10";
        QTest::newRow("Max Subject Conflicts")
            << 1 << int(HoursColumn::MaxSubjectConflicts) << "Max Subject Conflicts"
            << "Select max allowed number of conflicts for subjects with 3 hours:(So a student "
               "might not get his selected subject.)"
            << QList<int>{0, 0, 999, 4} << "maxSubjectConflicts=4";
        QTest::newRow("Max Course Conflicts")
            << 1 << int(HoursColumn::MaxCourseConflicts) << "Max Course Conflicts"
            << "Select max allowed number of conflicts for courses with 3 hours:(So a student "
               "might not get his desired course.)"
            << QList<int>{0, 0, 999, 6} << "maxCourseConflicts=6";
        // Zero is a real value for this column, so a check that treats 0 as "nothing entered"
        // would fail here.
        QTest::newRow("Min Students accepted at 0")
            << 1 << int(HoursColumn::MinStudents) << "Min Students"
            << "Select minimum required number of students for subjects with 3 hours:"
            << QList<int>{10, 0, 999, 0} << "minStudents=0";
        // Enters the lowest value the dialog allows, 1, to show that the bound itself is accepted
        // and stored.
        QTest::newRow("Max Students accepted at 1")
            << 2 << int(HoursColumn::MaxStudents) << "Max Students"
            << "Select max allowed number of students for subjects with 5 hours:"
            << QList<int>{30, 1, 999, 1} << "maxStudents=1";
        QTest::newRow("Max Lower Than Average")
            << 1 << int(HoursColumn::MaxLower) << "Max Lower Than Average"
            << "Select max allowed lower number than average of students for subjects with 3 "
               "hours:"
            << QList<int>{5, 0, 999, 3} << "maxLower=3";
        QTest::newRow("Max Higher Than Average")
            << 1 << int(HoursColumn::MaxHigher) << "Max Higher Than Average"
            << "Select max allowed higher number than average of students for subjects with 3 "
               "hours:"
            << QList<int>{5, 0, 999, 8} << "maxHigher=8";
        // The only label in this table without the hours of the row, and the only range that ends
        // at 99. The value goes to export2, not to the export text column.
        QTest::newRow("Export Hours")
            << 2 << int(HoursColumn::Export2) << "Export Hours"
            << "Select number of hours:" << QList<int>{1, 1, 99, 4} << "export2=4";
    }

    void numberColumns()
    {
        QFETCH(int, id);
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QList<int>, dialog);
        QFETCH(QString, stored);
        EditorWindow w;
        buildDataset();
        w.open();
        // Splits the expectation at "=": "maxLines=7" gives the column maxLines here and the cell
        // text 7 in the last check.
        const QString setColumn = stored.section('=', 0, 0);
        // Row 3 is not edited by any data row, so its unchanged value shows that the update did
        // not reach other hours. The "::" is needed because the fetched variable stored hides the
        // helper function of that name.
        const QString otherRowBefore = ::stored(setColumn, "table_1_hours", 3);
        ScriptedDialogs dialogs;
        dialogs.then(enterIntFrom(dialog[0], dialog[1], dialog[2], dialog[3]));
        w.activate("hoursTable", id, column);
        QCOMPARE(titles(dialogs), QStringList{title});
        QCOMPARE(texts(dialogs), QStringList{label});
        // Puts column and value together again, so the result has the form of the data row. For
        // the entry of 0 in Max Lines this gives "maxLines=10", the value from before.
        QCOMPARE(setColumn + '=' + ::stored(setColumn, "table_1_hours", id), stored);
        QCOMPARE(::stored(setColumn, "table_1_hours", 3), otherRowBefore);
        QCOMPARE(w.text("hoursTable", id, column), stored.section('=', 1));
    }

    void textColumns_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("prefilled");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("setColumn");
        // The quote would end an SQL string literal if it were pasted in unescaped, and "%1" would
        // be replaced if the text went through a later QString::arg(). Both must arrive in the
        // database unchanged.
        QTest::newRow("prefix with a quote") << 1 << int(HoursColumn::Prefix) << "Prefix"
                                             << "Enter a prefix for the course names:"
                                             << ""
                                             << "O'Neil %1"
                                             << "prefix";
        // Clearing a text is a change like any other: the empty string has to replace the "-" from
        // the dataset.
        QTest::newRow("an empty suffix") << 1 << int(HoursColumn::Suffix) << "Suffix"
                                         << "Enter a suffix for the course names:"
                                         << "-"
                                         << ""
                                         << "suffix";
        // The recommendation depends on the hours: 5 is split into twos with a rest of one, or
        // into ones.
        QTest::newRow("export of 5 hours")
            << 2 << int(HoursColumn::Export) << "Export String"
            << "Enter a export string for the hours:\nRecommended string is '2+2+1' or "
               "'1+1+1+1+1'."
            << ""
            << "2+2+1"
            << "export";
        // With 1 hour both recommended strings are the same. Accepting the empty field must leave
        // the export text empty and not fill in the recommendation.
        QTest::newRow("export of 1 hour")
            << 3 << int(HoursColumn::Export) << "Export String"
            << "Enter a export string for the hours:\nRecommended string is '1' or '1'."
            << ""
            << ""
            << "export";
    }

    void textColumns()
    {
        QFETCH(int, id);
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, prefilled);
        QFETCH(QString, entered);
        QFETCH(QString, setColumn);
        EditorWindow w;
        buildDataset();
        w.open();
        ScriptedDialogs dialogs;
        // The prefilled text has to be compared before enterText() replaces it. Capturing by
        // reference works because the dialog is answered inside activate(), while the locals still
        // exist.
        dialogs.then([&](QDialog& dialog) {
            QCOMPARE(static_cast<QInputDialog&>(dialog).textValue(), prefilled);
            ScriptedDialogs::enterText(entered)(dialog);
        });
        w.activate("hoursTable", id, column);
        QCOMPARE(titles(dialogs), QStringList{title});
        QCOMPARE(texts(dialogs), QStringList{label});
        QCOMPARE(stored(setColumn, "table_1_hours", id), entered);
        QCOMPARE(w.text("hoursTable", id, column), entered);
    }

    // A cancelled dialog writes nothing, and the tables are rebuilt.
    void cancelRebuilds()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        // Changes row 2 behind the window's back. The table can show "Z" only after reading the
        // database again, so the last check proves the rebuild.
        DatabaseFixture::exec("UPDATE table_1_hours SET prefix = 'Z' WHERE id = 2");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::cancel());
        w.activate("hoursTable", 1, HoursColumn::MaxSubjectConflicts);
        QCOMPARE(stored("maxSubjectConflicts", "table_1_hours", 1), QString("0"));
        QCOMPARE(w.text("hoursTable", 2, HoursColumn::Prefix), QString("Z"));
    }

    // Columns without an editor do nothing at all: no dialog, no rebuild.
    void inertColumns_data()
    {
        QTest::addColumn<int>("column");
        // The Hours and Min Lines cells, and the spacers.
        for (const int column :
             {int(HoursColumn::Hours), int(HoursColumn::MinLines), 3, 6, 9, 14, 17})
            QTest::newRow(qPrintable(QString::number(column))) << column;
    }

    void inertColumns()
    {
        QFETCH(int, column);
        EditorWindow w;
        buildDataset();
        w.open();
        DatabaseFixture::exec("UPDATE table_1_hours SET prefix = 'Z' WHERE id = 2");
        ScriptedDialogs dialogs;
        // No answer is queued, as no dialog may open. Row 2 then still shows the old empty prefix
        // although the database holds "Z", which proves that nothing was rebuilt.
        w.activate("hoursTable", 1, column);
        QCOMPARE(w.text("hoursTable", 2, HoursColumn::Prefix), QString(""));
    }

    void removeHoursRow_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("answer"); // a standard button; NoButton: neither Yes nor No
        QTest::addColumn<bool>("removed");
        const QString longQuestion = "Remove the row with ID 1?\nA new row will be added with "
                                     "default values, because at least one student Electived "
                                     "for it.";
        QTest::newRow("Yes, with Min Lines") << 1 << longQuestion << int(QMessageBox::Yes) << true;
        QTest::newRow("No") << 1 << longQuestion << int(QMessageBox::No) << false;
        QTest::newRow("neither") << 1 << longQuestion << int(QMessageBox::NoButton) << false;
        QTest::newRow("Yes, Min Lines 0")
            << 2 << "Remove the row with ID 2?" << int(QMessageBox::Yes) << true;
    }

    // A row still in use comes back with a new id and the default values.
    void removeHoursRow()
    {
        QFETCH(int, id);
        QFETCH(QString, question);
        QFETCH(int, answer);
        QFETCH(bool, removed);
        EditorWindow w;
        buildDataset();
        w.open();
        // The prefix serves as a marker: a row that survives still has "kept", while a replacement
        // starts with an empty prefix.
        DatabaseFixture::exec("UPDATE table_1_hours SET prefix = 'kept' WHERE id <= 2");
        ScriptedDialogs dialogs;
        // Accepting the question without pressing Yes or No leads to a second box with an error,
        // which needs its own OK.
        if (answer == QMessageBox::NoButton)
            dialogs.then(ScriptedDialogs::accept()).then(ScriptedDialogs::click("OK"));
        else
            dialogs.then(ScriptedDialogs::clickButton(QMessageBox::StandardButton(answer)));
        w.activate("hoursTable", id, HoursColumn::Id);
        QCOMPARE(dialogs.prompts().first().text, question);
        if (answer == QMessageBox::NoButton)
            QCOMPARE(dialogs.lastPrompt().text, QString("Critical error. Please report this bug."));
        // The row is looked up by its hours, because its id changes when it is replaced.
        const QString hours = id == 1 ? "3" : "5";
        const QList<QStringList> rows =
            SqlRows::query("SELECT id, prefix FROM table_1_hours WHERE hours = " + hours);
        QCOMPARE(rows.size(), 1);
        // The group has exactly one row either way, so only the id and the prefix tell a
        // replacement from the old row.
        QCOMPARE(rows[0][0] != QString::number(id), removed);
        QCOMPARE(rows[0][1], removed ? QString("") : QString("kept"));
        QCOMPARE(w.rowOf("hoursTable", id) < 0, removed);
        // Counts the original rows only. After Yes two of the ids 1 to 3 are left, since the
        // replacement gets a higher id; otherwise all three are still there.
        QCOMPARE(SqlRows::column("SELECT id FROM table_1_hours WHERE id <= 3").size(),
                 removed ? 2 : 3);
        if (removed && id == 1) {
            // The new row has the defaults, its Max Lines raised to the two
            // lines a student needs.
            const QList<QStringList> defaults{
                {"3", "3", "2", "0", "999", "10", "35", "15", "15", "", "-", "2+1", "3"}};
            // The three dataset rows have the ids 1 to 3, so the replacement is row 4. The
            // selected columns must stay in the order of the defaults above: the third value, 2,
            // is Max Lines.
            QCOMPARE(SqlRows::query("SELECT hours, placeInto, maxLines, maxSubjectConflicts, "
                                    "maxCourseConflicts, minStudents, maxStudents, maxLower, "
                                    "maxHigher, prefix, suffix, export, export2 FROM table_1_hours "
                                    "WHERE id = 4"),
                     defaults);
        }
    }

    // Moving 5 into the group of 3, where Math is offered with both.
    void placeInto()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        ScriptedDialogs dialogs;
        dialogs
            .then([](QDialog& dialog) {
                // The choice is a list that cannot be edited, so only existing hours can be
                // picked. Entries follow the row ids, 3, 5, 1, not their size, and the current
                // group of the row, 5, is preselected.
                auto* combo = dialog.findChild<QComboBox*>();
                QVERIFY(combo && !combo->isEditable());
                QStringList entries;
                for (int i = 0; i < combo->count(); ++i)
                    entries << combo->itemText(i);
                QCOMPARE(entries, QStringList({"3", "5", "1"}));
                QCOMPARE(combo->currentText(), QString("5"));
                ScriptedDialogs::enterText("3")(dialog);
            })
            .then(ScriptedDialogs::click("OK"));
        w.activate("hoursTable", 2, HoursColumn::PlaceInto);
        QCOMPARE(titles(dialogs), QStringList({"Place Into", "Norvak"}));
        QCOMPARE(texts(dialogs),
                 QStringList({"All Electives with hour 5 will be placed into the selected hour.",
                              "Subject Math exist with different number of hours. The students "
                              "won't get a subject with an other number of hours than the "
                              "Electives one, even these subjects share the same line.\n"}));
        // The warning does not stop the change: row 2 moves from 5 to 3, while rows 1 and 3 stay
        // in their own groups.
        QCOMPARE(SqlRows::column("SELECT placeInto FROM table_1_hours ORDER BY id"),
                 QStringList({"3", "3", "1"}));
        QCOMPARE(w.text("hoursTable", 2, HoursColumn::PlaceInto), QString("3"));
    }

    // An hours text that is no number, planted in the database, is offered
    // but never written into a statement.
    void placeIntoRefusesANonNumber()
    {
        // SQLite keeps a text it cannot convert even in an integer column, and the test depends on
        // planting such a row.
        SQLITE_ONLY("strict mode refuses a text in an integer column");
        EditorWindow w;
        buildDataset();
        // Pasted into an UPDATE, this text would put every row into group 3 and add a second
        // statement that empties the subjects.
        const QString planted = "3 WHERE 1 = 1; DELETE FROM table_1_subjects; --";
        DatabaseFixture::exec("INSERT INTO table_1_hours (hours, placeInto, maxLines, "
                              "maxSubjectConflicts, maxCourseConflicts, minStudents, "
                              "maxStudents, maxLower, maxHigher, prefix, suffix, export, export2) "
                              "VALUES ('" +
                              planted + "', 5, 1, 0, 0, 0, 30, 5, 5, '', '', '', '5')");
        w.open();
        // Taken after open(), so that anything the window writes while opening does not count as a
        // difference. The whole dump is compared because the planted text names another table.
        const QStringList before = SqlRows::dump(1);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText(planted)).then(ScriptedDialogs::click("OK"));
        w.activate("hoursTable", 2, HoursColumn::PlaceInto);
        QCOMPARE(dialogs.lastPrompt().text,
                 planted + " is not a whole number. Nothing was changed.\n");
        QCOMPARE(SqlRows::dump(1), before);
    }

    void failingUpdateIsLogged()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        refuse("UPDATE", "table_1_hours");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterInt(4)).then(ScriptedDialogs::click("OK"));
        w.activate("hoursTable", 1, HoursColumn::MaxSubjectConflicts);
        QCOMPARE(titles(dialogs), QStringList({"Max Subject Conflicts", "Norvak"}));
        // The message carries the full statement, including the entered 4. It selects the row by
        // its hours, 3, and not by the id 1 used to activate the cell.
        QCOMPARE(dialogs.lastPrompt().text,
                 refusedLine() +
                     "SQL-Query: UPDATE table_1_hours SET maxSubjectConflicts = 4 WHERE hours = "
                     "3; \n\n");
    }

    // Removals whose failure has no message of its own are not silent.
    void failingRemovalWarns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("tableWidget");
        QTest::newRow("hours") << "table_1_hours"
                               << "hoursTable";
        QTest::newRow("max courses per line") << "table_1_hours_max_courses_per_line"
                                              << "maxCoursesPerLineTable";
    }

    void failingRemovalWarns()
    {
        QFETCH(QString, table);
        QFETCH(QString, tableWidget);
        EditorWindow w;
        buildDataset();
        w.open();
        // The refusal covers DELETE only, so the queued Yes passes the question and the failure
        // appears in the second box.
        refuse("DELETE", qPrintable(table));
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes))
            .then(ScriptedDialogs::click("OK"));
        w.activate(qPrintable(tableWidget), 2, 0); // the ID cell of both tables
        QCOMPARE(titles(dialogs), QStringList({"Norvak", "Norvak"}));
        QCOMPARE(dialogs.lastPrompt().text,
                 refusedLine() + "DELETE FROM " + table + " WHERE id = 2; \n\n");
        // After the refused DELETE the row must still be in the table on screen, not only in the
        // database.
        QVERIFY(w.rowOf(qPrintable(tableWidget), 2) >= 0);
    }

    // Each line column writes its own line's limit; a blank cell opens at 0,
    // and -1 and 0 are written like any other value.
    void lineLimits_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("initial");
        // INT_MIN lies outside the dialog's range of -1 to 999, so it cannot be mistaken for a
        // value to enter.
        QTest::addColumn<int>("entered"); // INT_MIN: Cancel
        QTest::addColumn<QString>("storedValue");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line 1 of 3 hours: 2") << 1 << 1 << 4 << 2 << "2"
                                              << "2";
        // Both -1 and 0 are shown as a blank, so the cell cannot tell them apart. That is why the
        // stored value has a column of its own.
        QTest::newRow("a blank cell: -1") << 2 << 1 << 0 << -1 << "-1"
                                          << " ";
        QTest::newRow("a blank cell: 0") << 2 << 2 << 0 << 0 << "0"
                                         << " ";
        QTest::newRow("line 3: 7") << 1 << 3 << 0 << 7 << "7"
                                   << "7";
        QTest::newRow("the last column: line 25") << 3 << 25 << 0 << 9 << "9"
                                                  << "9";
        QTest::newRow("Cancel writes nothing") << 1 << 1 << 4 << INT_MIN << "4"
                                               << "4";
    }

    void lineLimits()
    {
        QFETCH(int, id);
        QFETCH(int, line);
        QFETCH(int, initial);
        QFETCH(int, entered);
        QFETCH(QString, storedValue);
        QFETCH(QString, shown);
        EditorWindow w;
        buildDataset();
        w.open();
        const QString lineColumn = QStringLiteral("line%1").arg(line);
        // Collects the same line column from all rows except the edited one, to be compared before
        // and after the edit.
        const QString otherRows = QStringLiteral("SELECT %1 FROM "
                                                 "table_1_hours_max_courses_per_line WHERE id <> "
                                                 "%2 ORDER BY id")
                                      .arg(lineColumn)
                                      .arg(id);
        const QStringList otherRowsBefore = SqlRows::column(otherRows);
        ScriptedDialogs dialogs;
        // Cancel does not look at the starting value, so the initial value in that data row goes
        // unchecked.
        if (entered == INT_MIN)
            dialogs.then(ScriptedDialogs::cancel());
        else
            dialogs.then(enterIntFrom(initial, -1, 999, entered));
        w.activate("maxCoursesPerLineTable", id, MaxCoursesColumn::ofLine(line));
        QCOMPARE(titles(dialogs), QStringList{"Max Courses in Line"});
        QCOMPARE(texts(dialogs), QStringList{QString("Select max allowed number of courses in "
                                                     "line %1 (-1 is unlimited):")
                                                 .arg(line)});
        QCOMPARE(stored(lineColumn, "table_1_hours_max_courses_per_line", id), storedValue);
        QCOMPARE(SqlRows::column(otherRows), otherRowsBefore);
        QCOMPARE(w.text("maxCoursesPerLineTable", id, MaxCoursesColumn::ofLine(line)), shown);
    }

    // The Hours and spacer cells ask nothing and rebuild nothing.
    void lineTableInertColumns()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        DatabaseFixture::exec("UPDATE table_1_hours_max_courses_per_line SET line1 = 8");
        ScriptedDialogs dialogs;
        w.activate("maxCoursesPerLineTable", 1, MaxCoursesColumn::Hours);
        w.activate("maxCoursesPerLineTable", 1, MaxCoursesColumn::Hours + 1); // the spacer
        QCOMPARE(w.text("maxCoursesPerLineTable", 1, MaxCoursesColumn::ofLine(1)), QString("4"));
    }

    void removeLineRow_data()
    {
        QTest::addColumn<int>("answer"); // NoButton: neither Yes nor No
        QTest::addColumn<bool>("removed");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("No") << int(QMessageBox::No) << false;
        QTest::newRow("neither") << int(QMessageBox::NoButton) << false;
    }

    // Exactly that row goes; the refresh gives its hours a new, unlimited row.
    void removeLineRow()
    {
        QFETCH(int, answer);
        QFETCH(bool, removed);
        EditorWindow w;
        buildDataset();
        w.open();
        ScriptedDialogs dialogs;
        // As with the hours row, closing the question without Yes or No brings up an error box
        // that needs an OK.
        if (answer == QMessageBox::NoButton)
            dialogs.then(ScriptedDialogs::accept()).then(ScriptedDialogs::click("OK"));
        else
            dialogs.then(ScriptedDialogs::clickButton(QMessageBox::StandardButton(answer)));
        w.activate("maxCoursesPerLineTable", 1, MaxCoursesColumn::Id);
        QCOMPARE(dialogs.prompts().first().text, QString("Remove the row with ID 1?"));
        QCOMPARE(dialogs.prompts().first().buttons, QStringList({"Yes", "No"}));
        if (answer == QMessageBox::NoButton)
            QCOMPARE(dialogs.lastPrompt().text, QString("Critical error. Please report this bug."));
        const QList<QStringList> rows = SqlRows::query(
            "SELECT id, hours, line1 FROM table_1_hours_max_courses_per_line ORDER BY id");
        if (removed)
            QCOMPARE(rows,
                     QList<QStringList>({{"2", "5", "-1"}, {"3", "1", "-1"}, {"4", "3", "-1"}}));
        else
            QCOMPARE(rows,
                     QList<QStringList>({{"1", "3", "4"}, {"2", "5", "-1"}, {"3", "1", "-1"}}));
    }

    void failingLineUpdateIsLogged()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        refuse("UPDATE", "table_1_hours_max_courses_per_line");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterInt(2)).then(ScriptedDialogs::click("OK"));
        // Row 2 belongs to 5 hours, so the logged statement must name both line25 and "hours = 5":
        // the line picks the column, and the hours, not the id, pick the row.
        w.activate("maxCoursesPerLineTable", 2, MaxCoursesColumn::ofLine(25));
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text,
                 refusedLine() +
                     "SQL-Query: UPDATE table_1_hours_max_courses_per_line SET line25 = 2 WHERE "
                     "hours = 5; \n\n");
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc file has to be
// included after it.
NORVAK_TEST_MAIN(HoursEditorsTest)
#include "tst_hours.moc"
