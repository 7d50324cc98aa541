/*
 * Checks what a refresh of the window's tabs does with a given database: which cells, colours,
 * tooltips and labels it shows, which bad rows it repairs and which missing rows it inserts. A
 * test writes a dataset with DatasetBuilder, damages or blocks a table where needed, queues
 * answers for the dialogs it expects and calls refresh on a ViewFixture. It then compares the
 * tables and reads the database back. Missing rows make a run insert them and start again, so
 * tests that want a single run supply complete hours and limits rows first. The colours come from
 * the shared settings that init resets.
 */
#include "ViewFixture.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"
#include "support/Capture.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QSqlQuery>

namespace {

const StudentRow ann{"Smith", "Ann", "2008-01-01", "f"};
const StudentRow bob{"Brown", "Bob", "2008-02-02", "m"};
const StudentRow cem{"Celik", "Cem", "2008-03-03", "m"};
const StudentRow dan{"Dunn", "Dan", "2008-04-04", "m"};

// Reads top to bottom as the table stands, so the result depends on the current sorting. A cell
// that was never set shows as its own marker and not as an empty text.
QStringList column(const QTableWidget& table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << (table.item(row, column) ? table.item(row, column)->text() : "<none>");
    return texts;
}

// The colour of a brush, empty when there is none.
QString colourName(const QBrush& brush)
{
    // An unset brush still reports black as its colour, so its style has to be asked first. A set
    // one gives lower-case hex, such as #00ff00 for the setting #00FF00, which is why the expected
    // values below are in lower case.
    return brush.style() == Qt::NoBrush ? QString() : brush.color().name();
}

// Complete limits rows, so that a refresh inserts nothing of its own.
void completeHours(DatasetBuilder& dataset, int hours, int maxLines = 10)
{
    // An hours value used by a subject, course or election needs both rows: the limits for that
    // value and its max-courses row. Where one is lacking, the run inserts it and repeats.
    dataset.hours({.hours = hours, .maxLines = maxLines, .export2 = QString::number(hours)})
        .maxCoursesPerLine(hours);
}

} // namespace

// Qt Test calls the private slots as tests; a slot ending in _data supplies rows, and the slot of
// the same name without that ending runs once for each row. Databases and views are local to a
// test, so no test relies on another having run.
class RefreshTest : public QObject {
    Q_OBJECT

    AppSettings settings;

private slots:
    // Runs before each test and each data row. The settings are a member, so the pointer handed
    // out at the end stays valid while the tests run.
    void init()
    {
        settings = AppSettings();
        settings.colorBlack = "#000000";
        settings.colorGray = "#808080";
        // Not pure white, so a cell expected in Qt::white cannot pass by being painted in this
        // setting.
        settings.colorWhite = "#C8C8FF";
        settings.colorYellow = "#FFFF00";
        settings.colorRed = "#FF0000";
        settings.colorGreen = "#00FF00";
        currentSettings = &settings;
    }

    void emptyDatabase()
    {
        DatabaseFixture db;
        ViewFixture view;
        // Ten leftover rows show that a run empties the table even when there is no dataset to
        // read.
        view.students.setRowCount(10);
        view.refresh();
        QCOMPARE(view.currentDataset, -1);
        QCOMPARE(view.datasets.rowCount(), 0);
        QCOMPARE(view.students.rowCount(), 0);
        QVERIFY(view.students.isSortingEnabled());
        // The window is never shown, so isVisible would be false whatever the run did; isHidden
        // tells the button's own state.
        QVERIFY(view.showHidden.isHidden());
        // With no hours rows both sums have no terms before the equals sign and come out as 0.
        QCOMPARE(view.hoursSum.text(), QString(" = 0     :     Export (Kurs42)  = 0"));
    }

    // Rows left over from an earlier run disappear.
    void tablesShrinkToTheirRows()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 4});
        completeHours(dataset, 4);
        // One subject elected by four students gives four rows in the per-student and per-election
        // tables, and one in the tables for the dataset, subject, hours, limits and planning.
        for (const StudentRow& student : {ann, bob, cem, dan})
            dataset.studentWithElections(student, {{"Math", 4}});
        ViewFixture view;
        QList<QTableWidget*> tables{
            &view.datasets,   &view.students, &view.subjects, &view.electives, &view.hours,
            &view.maxCourses, &view.planning, &view.courses,  &view.tags,      &view.elections};
        for (QTableWidget* table : tables) {
            // The rows have to exist before a cell can be set in one. The table owns the item from
            // then on, so a run that drops the row frees it too.
            table->setRowCount(10);
            table->setItem(9, 0, new QTableWidgetItem("old"));
        }
        view.refresh();
        QCOMPARE(view.students.rowCount(), 4);
        QCOMPARE(view.electives.rowCount(), 4);
        QCOMPARE(view.elections.rowCount(), 4);
        for (QTableWidget* table :
             {&view.datasets, &view.subjects, &view.hours, &view.maxCourses, &view.planning})
            QCOMPARE(table->rowCount(), 1);
        QCOMPARE(view.courses.rowCount(), 0);
        QCOMPARE(view.tags.rowCount(), 0);
    }

    // Between runs the window sorts its tables; a run fills and reads them
    // unsorted, so every derived cell lands in the row of its own id, and
    // afterwards they are sorted by their headers again.
    void sortedTablesAreFilledUnsorted()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        // The ids follow the order of insertion, Math 1, Bio 2, Art 3, while sorting by name gives
        // Art, Bio, Math. A cell written to a row by position in a sorted table would therefore
        // end up with another subject.
        dataset.subject({.subject = "Math", .hours = 4})
            .subject({.subject = "Bio", .hours = 4})
            .subject({.subject = "Art", .hours = 4, .allocateTwoLines = true});
        completeHours(dataset, 4);
        dataset.studentWithElections(ann, {{"Math", 4}});
        dataset.studentWithElections(bob, {{"Math", 4}, {"Bio", 4}});
        dataset.studentWithElections(cem, {{"Math", 4}, {"Bio", 4}, {"Art", 4}});
        dataset.notTogether(ann, cem);
        dataset.course({.subject = "Math", .course = "M1", .hours = 4})
            .course({.subject = "Bio", .course = "B1", .hours = 4});
        ViewFixture view;
        for (QTableWidget* table : {&view.students, &view.courses, &view.electives, &view.subjects,
                                    &view.planning, &view.tags, &view.elections}) {
            // With sorting on, setting a cell in the sorted column moves its row at once, and the
            // next cell written to the same row number would hit a different record.
            table->setSortingEnabled(true);
            table->sortByColumn(1, Qt::AscendingOrder);
        }
        // The first run starts from tables without rows; the second meets the rows the first has
        // left sorted, in an order that differs from that of the ids.
        for (int run = 0; run < 2; ++run) {
            view.refresh();
            struct Cell {
                const QTableWidget& table;
                int id;
                int column;
                const char* text;
            };
            // Effective maxima from 3 and 2 electives in one course each.
            const Cell cells[] = {{view.electives, 1, 5, "1"},
                                  {view.electives, 1, 6, "1"},
                                  {view.electives, 2, 5, "2"},
                                  {view.electives, 2, 6, "2"},
                                  {view.electives, 3, 5, "3"},
                                  {view.electives, 3, 6, "4"},
                                  {view.students, 1, 6, "Celik, Cem, 2008-03-03"},
                                  {view.students, 3, 6, "Smith, Ann, 2008-01-01"},
                                  {view.students, 2, 6, "<none>"},
                                  {view.planning, 1, 3, "3"},
                                  {view.planning, 2, 3, "2"},
                                  {view.planning, 3, 3, "1"},
                                  {view.planning, 3, 8, "0"},
                                  {view.courses, 1, 8, "8"},
                                  {view.courses, 2, 8, "7"}};
            // Cem elects one subject that takes two lines, so his lines are 1 + 1 + 2 = 4 for
            // three electives. The course maxima lie 5 above the average of their course: 3 + 5 =
            // 8 for M1 and 2 + 5 = 7 for B1.
            for (const Cell& cell : cells)
                QCOMPARE(ViewFixture::text(cell.table, cell.id, cell.column), QString(cell.text));
            QVERIFY(view.planning.isSortingEnabled());
        }
        // Sorted by name again, so the ids read 2, 3, 1 from top to bottom.
        QCOMPARE(column(view.students, StudentsColumn::LastName),
                 QStringList({"Brown", "Celik", "Smith"}));
        QCOMPARE(column(view.planning, PlanningColumn::Subject),
                 QStringList({"Art", "Bio", "Math"}));
    }

    // No dataset is current at first, as the id is -1. The run picks the first entry, writes its
    // id back into the fixture and selects its row; the order of creation, 4, 2, 9, does not
    // matter.
    void firstDatasetBecomesCurrent()
    {
        DatabaseFixture db;
        DatasetBuilder(4, "Q1");
        DatasetBuilder(2, "Q2");
        DatasetBuilder(9, "Q3");
        ViewFixture view;
        view.hiddenSubjects = {"Art"};
        view.refresh();
        QCOMPARE(view.currentDataset, 2); // the first row of the index SELECT (by id)
        QCOMPARE(view.datasets.rowCount(), 3);
        QCOMPARE(view.datasets.currentRow(), ViewFixture::rowOf(view.datasets, 2));
        // One hidden name is enough for both buttons to be offered, though no subject called Art
        // exists here.
        QVERIFY(!view.showHidden.isHidden());
        QVERIFY(!view.specialShowHidden.isHidden());
    }

    // Cancelling and confirming an empty text end the same way: a placeholder is stored, so the
    // name is no longer empty. The third row puts quotes into the name, which must survive being
    // written into an SQL statement.
    void yearNamePrompt_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("cancelled") << true << ""
                                   << "unknown";
        QTest::newRow("empty") << false << ""
                               << "unknown";
        QTest::newRow("quote") << false << "Q1 'b'"
                               << "Q1 'b'";
    }

    void yearNamePrompt()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        DatabaseFixture db;
        DatasetBuilder(1, "");
        DatasetBuilder(2, "");
        ScriptedDialogs dialogs;
        QStringList prefilled;
        const ScriptedDialogs::Action answer =
            cancel ? ScriptedDialogs::cancel() : ScriptedDialogs::enterText(typed);
        // Two datasets without a name lead to two questions in one run. The wrapper notes the
        // prefilled text before it passes the dialog on, because the answer may replace the text
        // and closes the dialog.
        for (int i = 0; i < 2; ++i)
            dialogs.then([&prefilled, answer](QDialog& dialog) {
                prefilled << qobject_cast<QInputDialog*>(&dialog)->textValue();
                answer(dialog);
            });
        ViewFixture view;
        view.refresh();
        QCOMPARE(dialogs.prompts().size(), 2);
        QCOMPARE(prefilled, QStringList({"unkown", "unkown"}));
        QCOMPARE(dialogs.prompts().first().title, QString("Year Name"));
        QCOMPARE(dialogs.prompts().first().text,
                 QString("Please enter the year name (form). It is needed for the Orvo export."));
        // One dataset is checked in the database and the other in the table, so both the stored
        // and the shown name are covered.
        QCOMPARE(DatabaseFixture::scalar("SELECT yearName FROM indexTableOfContent WHERE id = 2")
                     .toString(),
                 stored);
        QCOMPARE(ViewFixture::text(view.datasets, 1, DatasetsColumn::Year), stored);
    }

    // A failed year-name update is shown at once and not logged; the row
    // shows the answer all the same, and the next run asks again.
    void failedYearNameUpdateWarns()
    {
        DatabaseFixture db;
        DatasetBuilder(1, "");
        // Makes an UPDATE of the index fail with this text, so the answer given in the dialog
        // cannot reach the database.
        DatabaseFixture::refuse("frozen", "UPDATE", "indexTableOfContent", "frozen");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText("Q9")).then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        // The question is the first dialog and the warning the second.
        QCOMPARE(dialogs.prompts().size(), 2);
        const Prompt warning = dialogs.lastPrompt();
        QCOMPARE(warning.title, QString("Norvak"));
        QCOMPARE(warning.buttons, QStringList{"OK"});
        QVERIFY2(warning.text.startsWith("SQL-Error: frozen"), qPrintable(warning.text));
        QVERIFY(warning.text.endsWith(
            "\nSQL-Query: UPDATE indexTableOfContent SET yearName = 'Q9' WHERE id = 1; "));
        QCOMPARE(ViewFixture::text(view.datasets, 1, DatasetsColumn::Year), QString("Q9"));
        QCOMPARE(DatabaseFixture::scalar("SELECT yearName FROM indexTableOfContent").toString(),
                 QString());

        // The stored name is still empty, so the second run asks again, and cancelling leads to
        // another failed update: two more dialogs, four in all.
        dialogs.then(ScriptedDialogs::cancel()).then(ScriptedDialogs::click("OK"));
        view.refresh();
        QCOMPARE(dialogs.prompts().size(), 4);
    }

    void notTogetherColumn()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.student(ann).student(bob).student(cem).student(dan);
        // Ann is the first of the pair twice and the second once, and all three partners count for
        // her: which side a student is stored on makes no difference.
        dataset.notTogether(ann, bob).notTogether(cem, ann).notTogether(ann, dan);
        // Ghost is no student of the dataset, so this pair is named in the dialog and deleted.
        // Three of the four stored pairs remain, and Bob keeps Ann alone.
        dataset.notTogether(bob, {"Ghost", "Gus", "1999-09-09", ""});
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();

        QCOMPARE(dialogs.prompts().first().text,
                 QString("Unknown student Ghost Gus 1999-09-09 in table 'Students Not Together' "
                         "is deleted now.\n"));
        QCOMPARE(
            DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_students_not_together").toInt(),
            3);
        // Several partners are shown as a count, with one name per line in the tooltip; a single
        // partner stands in the cell itself and again in the tooltip.
        const int annRow = ViewFixture::rowOf(view.students, 1);
        QCOMPARE(view.students.item(annRow, StudentsColumn::NotTogether)->text(),
                 QString("3 students"));
        QCOMPARE(view.students.item(annRow, StudentsColumn::NotTogether)->toolTip(),
                 QString("Brown, Bob, 2008-02-02\nCelik, Cem, 2008-03-03\nDunn, Dan, 2008-04-04"));
        QCOMPARE(ViewFixture::text(view.students, 2, StudentsColumn::NotTogether),
                 QString("Smith, Ann, 2008-01-01"));
        QCOMPARE(
            view.students.item(ViewFixture::rowOf(view.students, 2), StudentsColumn::NotTogether)
                ->toolTip(),
            QString("Smith, Ann, 2008-01-01"));
    }

    // A pair stored both ways shows the partner twice; two students who differ
    // only in sex share a key, so the later one gets the partner; a pair of two
    // unknown students names both, side 1 first.
    void notTogetherKeys()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        // A student's key is made of last name, first name and birthday. The second Ann differs in
        // sex alone, so both map to one key, and the later entry, id 3, takes the place of id 1.
        const StudentRow otherAnn{ann.lastName, ann.firstName, ann.birthday, "m"};
        dataset.student(ann).student(bob).student(otherAnn).student(cem);
        dataset.notTogether(bob, cem).notTogether(cem, bob).notTogether(ann, cem);
        // Both sides are unknown, which gives two messages but one deletion: three of the four
        // pairs remain.
        dataset.notTogether({"X1", "Y1", "1", ""}, {"X2", "Y2", "2", ""});
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        QCOMPARE(dialogs.prompts().first().text,
                 QString("Unknown student X1 Y1 1 in table 'Students Not Together' is deleted "
                         "now.\n"
                         "Unknown student X2 Y2 2 in table 'Students Not Together' is deleted "
                         "now.\n"));
        QCOMPARE(
            DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_students_not_together").toInt(),
            3);
        // Bob is paired with Cem once from each side. The two entries are not merged, so the count
        // is 2 with one name twice. Cem gets Bob twice and Ann once, which makes 3.
        QCOMPARE(ViewFixture::text(view.students, 2, StudentsColumn::NotTogether),
                 QString("2 students"));
        QCOMPARE(
            view.students.item(ViewFixture::rowOf(view.students, 2), StudentsColumn::NotTogether)
                ->toolTip(),
            QString("Celik, Cem, 2008-03-03\nCelik, Cem, 2008-03-03"));
        QCOMPARE(ViewFixture::text(view.students, 4, StudentsColumn::NotTogether),
                 QString("3 students"));
        QCOMPARE(ViewFixture::text(view.students, 3, StudentsColumn::NotTogether),
                 QString("Celik, Cem, 2008-03-03"));
        QCOMPARE(ViewFixture::text(view.students, 1, StudentsColumn::NotTogether),
                 QString("<none>"));
    }

    void unreadableStudentsKeepTheirPairs()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.notTogether(ann, bob);
        // An unreadable student table yields no known students, and by the usual rule the pair
        // would then name two unknown ones and be deleted. A failed SELECT must not be taken for
        // an empty table: the pair is still stored afterwards.
        DatabaseFixture::exec("DROP TABLE table_1_students");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK")); // the log names the failed SELECTs
        ViewFixture view;
        view.refresh();
        QVERIFY(dialogs.prompts().first().text.startsWith("SQL-Error: "));
        QCOMPARE(
            DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_students_not_together").toInt(),
            1);
    }

    // A pair that cannot be deleted is named with the driver's text alone;
    // it stays and is reported again by the next run.
    void failedPairDeletionIsLoggedWithoutItsStatement()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.student(ann).notTogether(ann, {"Ghost", "Gus", "1999", ""});
        // The refused DELETE leaves the pair in place, so both runs meet the same unknown student
        // and show the same text. The helper refusalSuffix supplies what follows the refusal text
        // in the driver's message.
        DatabaseFixture::refuse("keepPairs", "DELETE", "table_1_students_not_together", "kept");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK")).then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        view.refresh();
        QCOMPARE(dialogs.prompts().size(), 2);
        for (const Prompt& prompt : dialogs.prompts())
            QCOMPARE(prompt.text,
                     QString("Unknown student Ghost Gus 1999 in table 'Students Not Together' is "
                             "deleted now.\nSQL-Error: kept" +
                             DatabaseFixture::refusalSuffix() + "\n"));
        QCOMPARE(
            DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_students_not_together").toInt(),
            1);
        // The unknown partner is not shown to Ann, even though the pair is still stored.
        QCOMPARE(ViewFixture::text(view.students, 1, StudentsColumn::NotTogether),
                 QString("<none>"));
    }

    // The column global is the value of the spin box and own the limit stored with the subject. An
    // own value of 0 or -1 means inherit, and a global 0 means no limit, shown as empty text.
    // Against a limit of 2, an own 3 is green and an own 1 is yellow; against no limit there is
    // nothing to compare, so an own 3 stays plain.
    void maxPerLineColours_data()
    {
        QTest::addColumn<int>("global");
        QTest::addColumn<int>("own");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("foreground");
        QTest::newRow("above global") << 2 << 3 << "3"
                                      << "#00ff00"
                                      << "#000000";
        QTest::newRow("below global") << 2 << 1 << "1"
                                      << "#ffff00"
                                      << "#000000";
        QTest::newRow("equal") << 2 << 2 << "2"
                               << ""
                               << "";
        QTest::newRow("inherited 0") << 2 << 0 << "2"
                                     << ""
                                     << "#808080";
        QTest::newRow("inherited -1") << 2 << -1 << "2"
                                      << ""
                                      << "#808080";
        QTest::newRow("unlimited, inherited") << 0 << 0 << ""
                                              << ""
                                              << "#808080";
        QTest::newRow("unlimited, own") << 0 << 3 << "3"
                                        << ""
                                        << "";
    }

    void maxPerLineColours()
    {
        QFETCH(int, global);
        QFETCH(int, own);
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(QString, foreground);
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 4, .maxPerLine = own});
        completeHours(dataset, 4);
        ViewFixture view;
        // Has to be set before the run, which takes the global limit from the spin box.
        view.maxSameSubjects.setValue(global);
        view.refresh();
        const QTableWidgetItem* cell = view.subjects.item(0, SubjectsColumn::MaxPerLine);
        QCOMPARE(cell->text(), text);
        QCOMPARE(colourName(cell->background()), background);
        QCOMPARE(colourName(cell->foreground()), foreground);
    }

    void hiddenSubjectIsMarkedInWhiteOnRed()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        // Subjects are hidden by name, so both Art rows, with 2 and with 4 hours, are affected and
        // lose columns 7 and 8, the first two subject columns of the matrix.
        dataset.subject({.subject = "Art", .hours = 2}).subject({.subject = "Art", .hours = 4});
        dataset.studentWithElections(ann, {{"Art", 2}, {"Art", 4}});
        completeHours(dataset, 2);
        completeHours(dataset, 4);
        ViewFixture view;
        view.hiddenSubjects = {"Art"};
        view.refresh();
        QCOMPARE(view.subjects.item(0, SubjectsColumn::Hidden)->foreground().color(),
                 QColor(Qt::white));
        QVERIFY(view.electives.isColumnHidden(7) && view.electives.isColumnHidden(8));
        // Hidden ones still count.
        QCOMPARE(view.electives.item(0, ElectivesColumn::Electives)->text(), QString("2"));
        QCOMPARE(view.electives.item(0, ElectivesColumn::Lines)->text(), QString("2"));
        // Planning counts per subject row: one election of Art with 2 hours and one with 4.
        QCOMPARE(column(view.planning, PlanningColumn::Electives), QStringList({"1", "1"}));
    }

    void electivesMatrix()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Bio", .hours = 2, .allocateTwoLines = true})
            .subject({.subject = "Math", .hours = 4})
            .subject({.subject = "Art", .hours = 2});
        // Ann's lines are 2 for Bio, which allocates two, plus 1 for Math and 1 for Art, 4 in all
        // with 3 electives.
        dataset.studentWithElections(ann, {{"Bio", 2}, {"Math", 4}, {"Art", 2}});
        dataset.student(bob);
        dataset.election({bob.lastName, bob.firstName, bob.birthday, "Math", 4, "Choir", ""});
        dataset.election({bob.lastName, bob.firstName, bob.birthday, "Physics", 3, "", ""});
        completeHours(dataset, 2);
        // No subject has 3 hours, but Bob's Physics election does; without this row the run would
        // insert one and repeat.
        completeHours(dataset, 3);
        completeHours(dataset, 4);
        dataset.tag("Choir");
        ViewFixture view;
        view.refresh();

        const int annRow = ViewFixture::rowOf(view.electives, 1);
        const int bobRow = ViewFixture::rowOf(view.electives, 2);
        QCOMPARE(view.electives.item(annRow, ElectivesColumn::Electives)->text(), QString("3"));
        QCOMPARE(view.electives.item(annRow, ElectivesColumn::Lines)->text(), QString("4"));
        QCOMPARE(view.electives.item(bobRow, ElectivesColumn::Electives)->text(),
                 QString("1")); // Physics has no column
        // A subject header shows name, hours and number of elections on three lines. Column 8 is
        // the second subject, as seven fixed columns come before the subjects; three subjects make
        // 10 columns.
        QCOMPARE(view.electives.horizontalHeaderItem(8)->text(), QString("Math\n4\n2"));
        QCOMPARE(view.electives.columnCount(), 10);
        int red, green, blue;
        // The tag colour is derived from the text, so the test asks the same function instead of
        // naming a colour.
        DatabaseTools::colorFromText("Choir", &red, &green, &blue);
        QCOMPARE(
            view.electives.item(bobRow, ElectivesColumn::FirstSubject + 1)->background().color(),
            QColor(red, green, blue));
        // The weighted sum is the perceived brightness from 0 to 255, and 127.5 is its middle.
        // Pure blue gives 0.114 * 255 = 29 and takes white text; pure yellow gives 0.886 * 255 =
        // 226 and takes black.
        const bool darkTag = 0.299 * red + 0.587 * green + 0.114 * blue < 127.5;
        QCOMPARE(
            view.electives.item(bobRow, ElectivesColumn::FirstSubject + 1)->foreground().color(),
            darkTag ? QColor(Qt::white) : QColor(Qt::black));
        // Ann elected the same subject without a tag, so her cell has no background.
        QCOMPARE(
            view.electives.item(annRow, ElectivesColumn::FirstSubject + 1)->background().style(),
            Qt::NoBrush);
        QCOMPARE(column(view.planning, PlanningColumn::Electives), QStringList({"1", "2", "1"}));
    }

    // Elections without a cell of their own count nowhere; each is named by
    // its reason, row and column on three lines of the debug log.
    void skippedElectionsAreLogged()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 4}).subject({.subject = "Art", .hours = 2});
        completeHours(dataset, 2);
        completeHours(dataset, 4);
        dataset.studentWithElections(ann, {{"Math", 4}, {"Math", 4}});
        dataset.studentWithElections(bob, {{"Art", 4}});
        dataset.election({"Ghost", "Gus", "1999", "Art", 2, "", ""});
        MessageCapture capture;
        ViewFixture view;
        view.refresh();
        // Three messages make one report. Ann's second Math election meets a cell already taken,
        // row 0, column 7. Bob's Art with 4 hours matches no subject row, which shows as column 6,
        // one before the first subject. Ghost is no student, hence row -1, while Art with 2 hours
        // is found in column 8.
        QCOMPARE(capture.messages(),
                 QStringList({"Bug 1", "0", "7", "Bug 1", "1", "6", "Bug 2", "-1", "8"}));
        // Ann's repeated election counts once, and Bob's and Ghost's not at all, in the matrix as
        // well as in the planning.
        QCOMPARE(ViewFixture::text(view.electives, 1, ElectivesColumn::Electives), QString("1"));
        QCOMPARE(ViewFixture::text(view.electives, 1, ElectivesColumn::Lines), QString("1"));
        QCOMPARE(ViewFixture::text(view.electives, 2, ElectivesColumn::Electives), QString("0"));
        QCOMPARE(ViewFixture::text(view.electives, 2, ElectivesColumn::Lines), QString("0"));
        QCOMPARE(ViewFixture::text(view.planning, 1, PlanningColumn::Electives), QString("1"));
        QCOMPARE(ViewFixture::text(view.planning, 2, PlanningColumn::Electives), QString("0"));
    }

    // A subject name that allocates two lines counts 2 for every election of
    // that name, whatever its hours.
    void twoLineNameCountsForEveryHours()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Bio", .hours = 2, .allocateTwoLines = true})
            .subject({.subject = "Bio", .hours = 4});
        completeHours(dataset, 2);
        completeHours(dataset, 4);
        // Ann takes the Bio with 4 hours, whose own row does not allocate two lines. Her single
        // elective still needs 2 lines, while the header counts keep the two hours values apart: 0
        // and 1.
        dataset.studentWithElections(ann, {{"Bio", 4}});
        ViewFixture view;
        view.refresh();
        QCOMPARE(ViewFixture::text(view.electives, 1, ElectivesColumn::Electives), QString("1"));
        QCOMPARE(ViewFixture::text(view.electives, 1, ElectivesColumn::Lines), QString("2"));
        QCOMPARE(view.electives.horizontalHeaderItem(7)->text(), QString("Bio\n2\n0"));
        QCOMPARE(view.electives.horizontalHeaderItem(8)->text(), QString("Bio\n4\n1"));
        QVERIFY(!view.electives.isColumnHidden(7) && !view.electives.isColumnHidden(8));
    }

    // Two hours rows of the same hours value both show; the later one's
    // limits are the ones inherited.
    void repeatedHoursRowsKeepTheLaterLimits()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 4});
        // The subject sets no limits of its own, so its planning row shows the inherited minimum:
        // 12 from the second row, not 10 from the first.
        dataset.hours({.hours = 4, .minStudents = 10, .export2 = "4"})
            .hours({.hours = 4, .minStudents = 12, .export2 = "4"})
            .maxCoursesPerLine(4);
        ViewFixture view;
        view.refresh();
        QCOMPARE(view.hours.rowCount(), 2);
        QCOMPARE(column(view.hours, HoursColumn::MinStudents), QStringList({"10", "12"}));
        QCOMPARE(ViewFixture::text(view.planning, 1, PlanningColumn::MinStudents), QString("12"));
    }

    // Students who vanish between the students step and the matrix (another
    // user of the database) leave their elections without a row, not a crash.
    void studentsVanishingBeforeTheMatrix()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 4});
        completeHours(dataset, 4);
        dataset.studentWithElections(ann, {{"Math", 4}});
        // Ghost is unknown, so the students step deletes this pair, and with it goes the condition
        // that keeps the students visible.
        dataset.notTogether(ann, {"Ghost", "Gus", "1999", ""});
        // The students are there only while the pair is: the students step
        // reads them and then deletes the pair.
        DatabaseFixture::exec("ALTER TABLE table_1_students RENAME TO stored_students");
        // The view takes over the old table name, so the run's own SELECT goes through it
        // unchanged. It is created after the builder has written its rows to the real table.
        DatabaseFixture::exec("CREATE VIEW table_1_students AS SELECT * FROM stored_students "
                              "WHERE (SELECT COUNT(*) FROM table_1_students_not_together) > 0");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        MessageCapture capture;
        ViewFixture view;
        view.refresh();
        QCOMPARE(view.students.rowCount(), 1);
        QCOMPARE(view.electives.rowCount(), 0);
        // The election is reported with row 0 and column 7, because the matrix has no rows by
        // then, and it is left out of the count below. Only the first report is compared.
        QCOMPARE(capture.messages().mid(0, 3), QStringList({"Bug 2", "0", "7"}));
        QCOMPARE(ViewFixture::text(view.planning, 1, PlanningColumn::Electives), QString("0"));
    }

    void hoursSumLabelAndLineCells()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.hours({.hours = 2, .maxLines = 10, .export2 = "2"})
            .hours({.hours = 3, .maxLines = 8, .export2 = "2"})
            .hours({.hours = 1, .placeInto = 2, .maxLines = 4, .export2 = "1"});
        dataset.maxCoursesPerLine(1).maxCoursesPerLine(2).maxCoursesPerLine(3, {3, 0});
        ViewFixture view;
        view.refresh();
        // The first sum multiplies lines by hours: 10 * 2 + 8 * 3 = 44. The second takes export2
        // in place of the hours: 10 * 2 + 8 * 2 = 36. The row for 1 hour is placed into the 2-hour
        // group and adds no term to either.
        QCOMPARE(view.hoursSum.text(),
                 QString("10*2 + 8*3 = 44     :     Export (Kurs42) 10*2 + 8*2 = 36"));
        const int row = view.maxCourses.rowCount() - 1;
        QCOMPARE(view.maxCourses.item(row, MaxCoursesColumn::FirstLine)->text(), QString("3"));
        QCOMPARE(view.maxCourses.item(row, MaxCoursesColumn::ofLine(2))->text(), QString(" "));
        QCOMPARE(view.maxCourses.item(row, MaxCoursesColumn::ofLine(25))->text(), QString(" "));
        // No one has elected anything, so no group needs a line.
        QCOMPARE(column(view.hours, HoursColumn::MinLines), QStringList({"0", "0", "0"}));
    }

    void failedHoursSelectLeavesBothSumsEmpty()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        // Nothing in this dataset uses an hours value, so there is no missing row to insert, and
        // the failed SELECT leads to a single log.
        DatabaseFixture::exec("DROP TABLE table_1_hours");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        QVERIFY(dialogs.prompts().first().text.contains(
            "SQL-Query: SELECT id, hours, placeInto, maxLines, maxSubjectConflicts, "
            "maxCourseConflicts, minStudents, maxStudents, maxLower, maxHigher, prefix, suffix, "
            "export, export2 FROM table_1_hours; \n\n"));
        // The label reads just as it does for a database without datasets.
        QCOMPARE(view.hoursSum.text(), QString(" = 0     :     Export (Kurs42)  = 0"));
        QCOMPARE(view.hours.rowCount(), 0);
    }

    void secondFixedLineRepairs()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        // Math occupies one line and Art two. The course A1 has 4 hours while the Art row has 2,
        // and it still keeps its second line, so the two-line property is found by name here too.
        dataset.subject({.subject = "Art", .hours = 2, .allocateTwoLines = true})
            .subject({.subject = "Math", .hours = 4});
        completeHours(dataset, 2);
        completeHours(dataset, 4);
        dataset
            .course(
                {.subject = "Math", .course = "M1", .hours = 4, .fixedLine = 3, .fixedLine2 = 3})
            .course({.subject = "Art", .course = "A1", .hours = 4, .fixedLine2 = 4})
            .course({.subject = "Math", .course = "M2", .hours = 4, .fixedLine2 = 2})
            .course({.subject = "Math", .course = "M3", .hours = 4, .sameStartingTime = 0});
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK")).then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        // M1 would fail both checks, since Math occupies one line, but it is reported for the
        // equal lines alone.
        QCOMPARE(dialogs.prompts().at(0).text,
                 QString("Course M1 has 2 times the same fixed line.\nThat is impossible.\n2nd "
                         "fixed line will be removed now."));
        QCOMPARE(dialogs.prompts().at(1).text,
                 QString("Course M2 doesn't occupy 2 lines.\n2nd fixed line will be removed now."));
        // Before the repair the stored second lines are 3, 4 and 2. Those of M1 and M2 are
        // cleared, so the sum falls from 9 to the 4 of A1.
        QCOMPARE(DatabaseFixture::scalar("SELECT SUM(fixedLine2) FROM table_1_courses").toInt(), 4);
        QCOMPARE(ViewFixture::text(view.courses, 1, CoursesColumn::FixedLine), QString("3"));
        // A removed second line leaves no cell at all, whereas the unset first line of A1 has a
        // cell with empty text.
        QCOMPARE(ViewFixture::text(view.courses, 1, CoursesColumn::FixedLine2), QString("<none>"));
        QCOMPARE(ViewFixture::text(view.courses, 2, CoursesColumn::FixedLine), QString(""));
        QCOMPARE(ViewFixture::text(view.courses, 2, CoursesColumn::FixedLine2), QString("4"));
        // A same-line value of 0 is a value of its own and is shown; a course without one shows
        // empty text.
        QCOMPARE(ViewFixture::text(view.courses, 4, CoursesColumn::SameLine), QString("0"));
        QCOMPARE(ViewFixture::text(view.courses, 1, CoursesColumn::SameLine), QString(""));
    }

    void planningTargetsAndMinimumLines()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Bio", .hours = 4, .allocateTwoLines = true, .minStudents = 15})
            .subject({.subject = "Math", .hours = 4, .maxStudents = 25})
            .subject({.subject = "Art", .hours = 4});
        completeHours(dataset, 4, 2);
        // These 26 students take Bio, Art and Math; four more take Math alone, which brings Math
        // to 30 and leaves the others at 26.
        for (int i = 0; i < 26; ++i)
            dataset.studentWithElections({"S", QString::number(i), "x", ""},
                                         {{"Bio", 4}, {"Art", 4}, {i < 30 ? "Math" : "", 4}});
        for (int i = 26; i < 30; ++i)
            dataset.studentWithElections({"S", QString::number(i), "x", ""}, {{"Math", 4}});
        dataset.course({.subject = "Math", .course = "M1", .hours = 4});
        ViewFixture view;
        view.refresh();

        // One student needs 2 + 1 + 1 lines: Max Lines 2 is raised to 4.
        QCOMPARE(view.hours.item(0, HoursColumn::MinLines)->text(), QString("4"));
        QCOMPARE(view.hours.item(0, HoursColumn::MaxLines)->text(), QString("4"));
        QCOMPARE(DatabaseFixture::scalar("SELECT maxLines FROM table_1_hours").toInt(), 4);

        const int bio = ViewFixture::rowOf(view.planning, 1);
        // 26 students in 2 courses average 13, which is under the subject's own minimum of 15 and
        // so turns yellow.
        QCOMPARE(view.planning.item(bio, PlanningColumn::TargetCourses)->text(), QString("2"));
        QCOMPARE(view.planning.item(bio, PlanningColumn::TargetAverage)->text(), QString("13"));
        QCOMPARE(view.planning.item(bio, PlanningColumn::TargetAverage)->background().color(),
                 QColor("#FFFF00")); // below 15
        const int math = ViewFixture::rowOf(view.planning, 2);
        QCOMPARE(view.planning.item(math, PlanningColumn::Electives)->text(), QString("30"));
        // A single course takes all 30 electives, so the average of 30 exceeds the subject's
        // maximum of 25.
        QCOMPARE(view.planning.item(math, PlanningColumn::ActualAverage)->text(), QString("30"));
        QCOMPARE(view.planning.item(math, PlanningColumn::ActualAverage)->background().color(),
                 QColor("#FF0000"));
        QCOMPARE(view.planning.item(math, PlanningColumn::ActualCourses)->background().color(),
                 QColor("#FFFF00"));
        QCOMPARE(view.planning.item(math, PlanningColumn::MaxStudents)->text(), QString("25"));
        const int art = ViewFixture::rowOf(view.planning, 3);
        // Art has electives but no course. The division by 0 is shown as inf and coloured like an
        // average above the maximum.
        QCOMPARE(view.planning.item(art, PlanningColumn::ActualAverage)->text(), QString("inf"));
        QCOMPARE(view.planning.item(art, PlanningColumn::ActualAverage)->background().color(),
                 QColor("#FF0000"));
        // The minimum is inherited from the hours row, hence gray.
        QCOMPARE(view.planning.item(art, PlanningColumn::MinStudents)->foreground().color(),
                 QColor("#808080"));
    }

    // The failures of a run are logged in the order of its steps.
    void failedSelectsAreLoggedInStepOrder()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        // Three steps read this table: the subjects tab, the elective matrix and the planning. A
        // failed SELECT does not stop the run, so all three failures end up in one log.
        DatabaseFixture::exec("DROP TABLE table_1_subjects");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        QStringList statements;
        // Only the statements are kept, since the error text before them comes from the driver.
        for (const QString& line : dialogs.prompts().first().text.split('\n'))
            if (line.startsWith("SQL-Query: "))
                statements << line;
        QCOMPARE(statements,
                 QStringList({"SQL-Query: SELECT id, subject, hours, maxPerLine, allocateTwoLines, "
                              "forceDesires FROM table_1_subjects; ",
                              "SQL-Query: SELECT subject, hours FROM table_1_subjects; ",
                              "SQL-Query: SELECT subject, hours, minStudents, maxStudents, "
                              "maxLower, maxHigher FROM table_1_subjects; "}));
        QCOMPARE(view.subjects.rowCount(), 0);
        QCOMPARE(view.planning.rowCount(), 0);
        // Without subjects only the seven fixed columns remain.
        QCOMPARE(view.electives.columnCount(), 7);
    }

    // Min Lines is the most lines one student needs in an hours group, shown
    // in the row that heads the group; a lower Max Lines is raised to it.
    void minimumLinesOfAGroup()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Art", .hours = 2})
            .subject({.subject = "Bio", .hours = 4, .allocateTwoLines = true})
            .subject({.subject = "Math", .hours = 4})
            .subject({.subject = "Lat", .hours = 3});
        dataset.hours({.hours = 2, .placeInto = 4, .maxLines = 10, .export2 = "2"})
            .hours({.hours = 4, .maxLines = 3, .export2 = "4"})
            .maxCoursesPerLine(2)
            .maxCoursesPerLine(3)
            .maxCoursesPerLine(4);
        // Hours 3 never gets a row: its elections count for no row.
        DatabaseFixture::refuse("no_three", "INSERT", "table_1_hours", "no", "NEW.hours = 3");
        // Hours 2 is placed into 4, so Ann needs 1 for Art, 2 for Bio and 1 for Math, 4 lines in
        // that group, and Lat does not count. Bob needs 1, and the larger need decides. The limit
        // of 3 is raised to 4 in the table and in the database.
        dataset.studentWithElections(ann, {{"Art", 2}, {"Bio", 4}, {"Math", 4}, {"Lat", 3}});
        dataset.studentWithElections(bob, {{"Math", 4}});
        ViewFixture view;
        view.refresh();
        QCOMPARE(ViewFixture::text(view.hours, 2, HoursColumn::MinLines), QString("4"));
        QCOMPARE(ViewFixture::text(view.hours, 2, HoursColumn::MaxLines), QString("4"));
        // The row for 2 hours heads no group, so its minimum is 0 and its maximum of 10 stays
        // untouched.
        QCOMPARE(ViewFixture::text(view.hours, 1, HoursColumn::MinLines), QString("0"));
        QCOMPARE(ViewFixture::text(view.hours, 1, HoursColumn::MaxLines), QString("10"));
        QCOMPARE(SqlRows::query("SELECT hours, maxLines FROM table_1_hours ORDER BY id"),
                 (QList<QStringList>{{"2", "10"}, {"4", "4"}}));
    }

    void maximumLinesRaised_data()
    {
        // A maximum is raised to the need but not lowered to it: a need of 8 leaves 10 as it is. A
        // need of 25 lines passes in silence and 26 brings the warning, though the maximum is
        // raised to 26 all the same.
        QTest::addColumn<int>("needed");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("raised");
        QTest::addColumn<int>("warnings");
        QTest::newRow("12 over 10") << 12 << 10 << 12 << 0;
        QTest::newRow("8 under 10") << 8 << 10 << 10 << 0;
        QTest::newRow("25 over 20") << 25 << 20 << 25 << 0;
        QTest::newRow("26 over 20") << 26 << 20 << 26 << 1;
    }

    void maximumLinesRaised()
    {
        QFETCH(int, needed);
        QFETCH(int, maxLines);
        QFETCH(int, raised);
        QFETCH(int, warnings);
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        QList<QPair<QString, int>> elections;
        // Each subject takes one line, so a student who elects all of them needs exactly that
        // many.
        for (int i = 0; i < needed; ++i) {
            dataset.subject({.subject = "S" + QString::number(i), .hours = 4});
            elections.append({"S" + QString::number(i), 4});
        }
        completeHours(dataset, 4, maxLines);
        dataset.studentWithElections(ann, elections);
        ScriptedDialogs dialogs;
        // Two runs follow, and each shows the warning once if it is due.
        for (int run = 0; run < 2 * warnings; ++run)
            dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        QCOMPARE(ViewFixture::text(view.hours, 1, HoursColumn::MinLines), QString::number(needed));
        QCOMPARE(ViewFixture::text(view.hours, 1, HoursColumn::MaxLines), QString::number(raised));
        QCOMPARE(DatabaseFixture::scalar("SELECT maxLines FROM table_1_hours").toInt(), raised);
        // The size is a qsizetype, and QCOMPARE wants both sides to be of one type.
        QCOMPARE(int(dialogs.prompts().size()), warnings);
        view.refresh(); // the warning comes again while the need stays
        QCOMPARE(int(dialogs.prompts().size()), 2 * warnings);
        for (const Prompt& prompt : dialogs.prompts()) {
            QCOMPARE(prompt.title, QString("Norvak"));
            QCOMPARE(
                prompt.text,
                QString("CRITICAL WARNING! There are to many lines needed. Please report bug!"));
        }
    }

    // A subject's own limits against those of its hours row: yellow where it
    // is stricter, green where it is more permissive, gray where inherited.
    void planningLimitColours_data()
    {
        // An own value of -1 means inherit; the hours row has the limits 10, 30, 5 and 5. For the
        // minimum a larger number is stricter, so 12 is yellow and 8 green. For the maximum and
        // the two deviations a smaller number is stricter: 25 and 3 are yellow, 35 and 7 green.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("own");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("foreground");
        // The column constants are cast because a data value must have exactly the type declared
        // for its column.
        QTest::newRow("min inherited") << int(PlanningColumn::MinStudents) << -1 << "10"
                                       << ""
                                       << "#808080";
        QTest::newRow("min higher") << int(PlanningColumn::MinStudents) << 12 << "12"
                                    << "#ffff00"
                                    << "#000000";
        QTest::newRow("min lower") << int(PlanningColumn::MinStudents) << 8 << "8"
                                   << "#00ff00"
                                   << "#000000";
        QTest::newRow("min equal") << int(PlanningColumn::MinStudents) << 10 << "10"
                                   << ""
                                   << "";
        QTest::newRow("max lower") << int(PlanningColumn::MaxStudents) << 25 << "25"
                                   << "#ffff00"
                                   << "#000000";
        QTest::newRow("max higher") << int(PlanningColumn::MaxStudents) << 35 << "35"
                                    << "#00ff00"
                                    << "#000000";
        QTest::newRow("max lower than average smaller") << int(PlanningColumn::MaxLower) << 3 << "3"
                                                        << "#ffff00"
                                                        << "#000000";
        QTest::newRow("max higher than average larger")
            << int(PlanningColumn::MaxHigher) << 7 << "7"
            << "#00ff00"
            << "#000000";
    }

    void planningLimitColours()
    {
        QFETCH(int, column);
        QFETCH(int, own);
        QFETCH(QString, shown);
        QFETCH(QString, background);
        QFETCH(QString, foreground);
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        SubjectRow subject{.subject = "Math", .hours = 4};
        // The array is in the order of the planning columns, which start at 11 with the minimum,
        // so column - 11 picks the matching field. A change to the order of those columns needs a
        // change here.
        int* limits[] = {&subject.minStudents, &subject.maxStudents, &subject.maxLower,
                         &subject.maxHigher};
        *limits[column - 11] = own;
        dataset.subject(subject);
        dataset
            .hours({.hours = 4,
                    .minStudents = 10,
                    .maxStudents = 30,
                    .maxLower = 5,
                    .maxHigher = 5,
                    .export2 = "4"})
            .maxCoursesPerLine(4);
        ViewFixture view;
        view.refresh();
        const QTableWidgetItem* cell =
            view.planning.item(ViewFixture::rowOf(view.planning, 1), column);
        QCOMPARE(cell->text(), shown);
        QCOMPARE(colourName(cell->background()), background);
        QCOMPARE(colourName(cell->foreground()), foreground);
    }

    // Without an hours row a subject inherits 0 for each of its limits.
    void limitsWithoutAnHoursRowAreZero()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 4});
        // The run would otherwise insert the lacking hours row with its default limits, and the
        // subject would inherit those. The refusal keeps the subject without one.
        DatabaseFixture::refuse("noHours", "INSERT", "table_1_hours", "no");
        ViewFixture view;
        view.refresh();
        for (int column = PlanningColumn::MinStudents; column <= PlanningColumn::MaxHigher;
             ++column) {
            const QTableWidgetItem* cell = view.planning.item(0, column);
            QCOMPARE(cell->text(), QString("0"));
            QCOMPARE(colourName(cell->foreground()), QString("#808080"));
            QCOMPARE(colourName(cell->background()), QString());
        }
    }

    void courseFeasibility_data()
    {
        // The average is electives divided by courses, and the bounds are the average less and
        // plus 15, held within 10 and 35. 40 in 2 averages 20 and gets 10 and 35. 80 in 2 averages
        // 40: the minimum is 25, the maximum 35 instead of 55, and 40 does not fit. 6 in 1 gets a
        // maximum of 21, but the minimum stays 10, above the average.
        QTest::addColumn<int>("electives");
        QTest::addColumn<int>("courses");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<int>("tooltipColumn");
        QTest::addColumn<QString>("heading");
        QTest::newRow("45 in 2") << 45 << 2 << "10"
                                 << "35" << -1 << "";
        QTest::newRow("40 in 2") << 40 << 2 << "10"
                                 << "35" << -1 << "";
        QTest::newRow("6 in 1")
            << 6 << 1 << "10"
            << "21" << int(CoursesColumn::MinStudents)
            << "This is impossible, but Norvak can still generate, even with this problem:\n";
        QTest::newRow("80 in 2") << 80 << 2 << "25"
                                 << "35" << int(CoursesColumn::MaxStudents)
                                 << "This is (maybe) impossible:\n";
    }

    void courseFeasibility()
    {
        QFETCH(int, electives);
        QFETCH(int, courses);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(int, tooltipColumn);
        QFETCH(QString, heading);
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 4});
        dataset
            .hours({.hours = 4,
                    .maxLines = 10,
                    .minStudents = 10,
                    .maxStudents = 35,
                    .maxLower = 15,
                    .maxHigher = 15,
                    .export2 = "4"})
            .maxCoursesPerLine(4);
        // The number serves as first name, so each student has a key of their own.
        for (int i = 0; i < electives; ++i)
            dataset.studentWithElections({"S", QString::number(i), "x", ""}, {{"Math", 4}});
        for (int i = 0; i < courses; ++i)
            dataset.course({.subject = "Math", .course = "M" + QString::number(i), .hours = 4});
        ViewFixture view;
        view.refresh();
        QCOMPARE(ViewFixture::text(view.courses, 1, CoursesColumn::MinStudents), min);
        QCOMPARE(ViewFixture::text(view.courses, 1, CoursesColumn::MaxStudents), max);
        const int row = ViewFixture::rowOf(view.courses, 1);
        for (int column : {CoursesColumn::MinStudents, CoursesColumn::MaxStudents}) {
            const QString tooltip = view.courses.item(row, column)->toolTip();
            // At most one of the two cells carries the explanation; the other must have no
            // tooltip.
            if (column != tooltipColumn) {
                QVERIFY(tooltip.isEmpty());
                continue;
            }
            QVERIFY(tooltip.startsWith(heading + "Subject Math_4 has got "));
            QVERIFY(tooltip.endsWith(
                QString("But you limit the minimum to %1 and the maximum to %2.\n\n")
                    .arg(min, max)));
            QCOMPARE(view.courses.item(row, column)->background().color(), QColor("#FFFF00"));
        }
    }

    // A course's own limits against the effective ones of its subject, and the
    // explanation of a course that cannot be filled as limited.
    void courseLimits_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("courseSubject");
        QTest::addColumn<int>("electives");
        QTest::addColumn<int>("courses");
        QTest::addColumn<QList<int>>("hoursLimits"); // min, max, lower, higher
        QTest::addColumn<QList<int>>("ownLimits");   // min, max of the first course
        QTest::addColumn<QStringList>("shown");      // columns 7 and 8
        QTest::addColumn<QStringList>("backgrounds");
        QTest::addColumn<QString>("minForeground");
        QTest::addColumn<int>("tooltipColumn");
        QTest::addColumn<QString>("tooltip");
        // The limits of the hours row shared by several cases, in the order of hoursLimits. The
        // two values of -1 in inherit let the course take the bounds worked out for its subject.
        const QList<int> usual{10, 35, 15, 15};
        const QList<int> inherit{-1, -1};
        // The average is 0, so the upper bound is 0 + 15 = 15 while the minimum stays 10. That
        // minimum cannot be met, and its cell turns yellow.
        QTest::newRow("no electives")
            << "Math"
            << "Math" << 0 << 1 << usual << inherit << QStringList{"10", "15"}
            << QStringList{"#ffff00", ""} << "#000000" << int(CoursesColumn::MinStudents)
            << "This is impossible, but Norvak can still generate, even with this problem:\n"
               "Subject Math_4 has got 1 courses. 0 students selected the subject. So an average "
               "value of 0.00 students per course. But you limit the minimum to 10 and the "
               "maximum to 15.\n\n";
        // 20.5 + 5 is 25.5 and becomes 26, while the next case, with an average of exactly 20,
        // gives 25.
        QTest::newRow("41 in 2 rounds up")
            << "Math"
            << "Math" << 41 << 2 << QList<int>{10, 35, 15, 5} << inherit << QStringList{"10", "26"}
            << QStringList{"", ""} << "#808080" << -1 << "";
        QTest::newRow("40 in 2") << "Math"
                                 << "Math" << 40 << 2 << QList<int>{10, 35, 15, 5} << inherit
                                 << QStringList{"10", "25"} << QStringList{"", ""} << "#808080"
                                 << -1 << "";
        // 10 - 15 would be -5, so the hours row's minimum of 8 holds.
        QTest::newRow("lower bound below 0")
            << "Math"
            << "Math" << 20 << 2 << QList<int>{8, 35, 15, 15} << inherit << QStringList{"8", "25"}
            << QStringList{"", ""} << "#808080" << -1 << "";
        // The average of 28 misses the effective maximum of 25, but the course itself allows 30.
        // Green marks the more permissive own value, and the explanation comes without the heading
        // that speaks of something impossible.
        QTest::newRow("own max above a missed effective max")
            << "Math"
            << "Math" << 56 << 2 << QList<int>{10, 25, 15, 15} << QList<int>{-1, 30}
            << QStringList{"13", "30"} << QStringList{"", "#00ff00"} << "#808080"
            << int(CoursesColumn::MaxStudents)
            << "Subject Math_4 has got 2 courses. 56 students selected the subject. So an "
               "average value of 28.00 students per course. But you limit the minimum to 13 and "
               "the maximum to 25.\n\n";
        // The explanation names the effective maximum of 35, while the cell shows the course's own
        // 30.
        QTest::newRow("own max below the average")
            << "Math"
            << "Math" << 80 << 2 << usual << QList<int>{-1, 30} << QStringList{"25", "30"}
            << QStringList{"", "#ffff00"} << "#808080" << int(CoursesColumn::MaxStudents)
            << "This is (maybe) impossible:\nSubject Math_4 has got 2 courses. 80 students "
               "selected the subject. So an average value of 40.00 students per course. But you "
               "limit the minimum to 25 and the maximum to 35.\n\n";
        // An own minimum equal to the effective one gets no background, but its text is black and
        // not gray, which still tells it from an inherited one.
        QTest::newRow("own min equal")
            << "Math"
            << "Math" << 45 << 2 << usual << QList<int>{10, -1} << QStringList{"10", "35"}
            << QStringList{"", ""} << "#000000" << -1 << "";
        QTest::newRow("own min above")
            << "Math"
            << "Math" << 45 << 2 << usual << QList<int>{12, -1} << QStringList{"12", "35"}
            << QStringList{"#ffff00", ""} << "#000000" << -1 << "";
        QTest::newRow("own min below")
            << "Math"
            << "Math" << 45 << 2 << usual << QList<int>{5, -1} << QStringList{"5", "35"}
            << QStringList{"#00ff00", ""} << "#000000" << -1 << "";
        // If the explanation were filled in one value at a time, the %1 in the name would be
        // replaced by a later value. The name must come out unchanged.
        QTest::newRow("percent sign in the subject")
            << "Art%1"
            << "Art%1" << 6 << 1 << usual << inherit << QStringList{"10", "21"}
            << QStringList{"#ffff00", ""} << "#000000" << int(CoursesColumn::MinStudents)
            << "This is impossible, but Norvak can still generate, even with this problem:\n"
               "Subject Art%1_4 has got 1 courses. 6 students selected the subject. So an average "
               "value of 6.00 students per course. But you limit the minimum to 10 and the "
               "maximum to 21.\n\n";
        // The course names a subject that has no row, so there are no bounds to work out: both
        // cells show -1 and no explanation is given.
        QTest::newRow("subject deleted")
            << "Math"
            << "Gone" << 6 << 1 << usual << inherit << QStringList{"-1", "-1"}
            << QStringList{"", ""} << "#808080" << -1 << "";
        // A deviation of -1 in the hours row has nothing further to inherit from. Both cells show
        // -1 again and nothing is marked, though the average of 6 is below the minimum of 10.
        QTest::newRow("inherited negative deviation")
            << "Math"
            << "Math" << 6 << 1 << QList<int>{10, 35, -1, 15} << inherit << QStringList{"-1", "-1"}
            << QStringList{"", ""} << "#808080" << -1 << "";
    }

    void courseLimits()
    {
        QFETCH(QString, subject);
        QFETCH(QString, courseSubject);
        QFETCH(int, electives);
        QFETCH(int, courses);
        QFETCH(QList<int>, hoursLimits);
        QFETCH(QList<int>, ownLimits);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, backgrounds);
        QFETCH(QString, minForeground);
        QFETCH(int, tooltipColumn);
        QFETCH(QString, tooltip);
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = subject, .hours = 4});
        dataset
            .hours({.hours = 4,
                    .maxLines = 10,
                    .minStudents = hoursLimits[0],
                    .maxStudents = hoursLimits[1],
                    .maxLower = hoursLimits[2],
                    .maxHigher = hoursLimits[3],
                    .export2 = "4"})
            .maxCoursesPerLine(4);
        for (int i = 0; i < electives; ++i)
            dataset.studentWithElections({"S", QString::number(i), "x", ""}, {{subject, 4}});
        // The course under test is added first and so has id 1; the others only divide the
        // electives.
        dataset.course({.subject = courseSubject,
                        .course = "C0",
                        .hours = 4,
                        .minStudents = ownLimits[0],
                        .maxStudents = ownLimits[1]});
        for (int i = 1; i < courses; ++i)
            dataset.course({.subject = subject, .course = "C" + QString::number(i), .hours = 4});
        ViewFixture view;
        view.refresh();
        const int row = ViewFixture::rowOf(view.courses, 1);
        // Relies on the maximum column following the minimum column directly.
        for (int i = 0; i < 2; ++i) {
            const QTableWidgetItem* cell = view.courses.item(row, CoursesColumn::MinStudents + i);
            QCOMPARE(cell->text(), shown[i]);
            QCOMPARE(colourName(cell->background()), backgrounds[i]);
            QCOMPARE(cell->toolTip(),
                     CoursesColumn::MinStudents + i == tooltipColumn ? tooltip : QString());
        }
        const QTableWidgetItem* minimum = view.courses.item(row, CoursesColumn::MinStudents);
        QCOMPARE(colourName(minimum->foreground()), minForeground);
    }

    void desireRepair()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 4}).subject({.subject = "Math", .hours = 2});
        completeHours(dataset, 2);
        completeHours(dataset, 4);
        // M1 exists for Math with 2 hours. Ann's desire for it in her 4-hour election finds no
        // match and is cleared, while the same desire in the 2-hour election stays.
        dataset.course({.subject = "Math", .course = "M1", .hours = 2});
        dataset.student(ann);
        dataset.election({ann.lastName, ann.firstName, ann.birthday, "Math", 4, "", "M1"});
        dataset.election({ann.lastName, ann.firstName, ann.birthday, "Math", 2, "", "M1"});
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        // Hiding the subject hides both election rows, yet the repair still reaches them.
        view.hiddenSubjects = {"Math"};
        view.refresh();
        QCOMPARE(
            dialogs.prompts().first().text,
            QString("Desire M1 doesn't exist with subject Math and hours 4.\nDesire for student "
                    "1 Smith Ann will be deleted.\n"));
        QCOMPARE(ViewFixture::text(view.elections, 1, ElectionsColumn::Desire), QString(""));
        QCOMPARE(ViewFixture::text(view.elections, 2, ElectionsColumn::Desire), QString("M1"));
        QVERIFY(view.elections.isRowHidden(0) && view.elections.isRowHidden(1));
        QCOMPARE(
            DatabaseFixture::scalar("SELECT desire FROM table_1_elections WHERE id = 1").toString(),
            QString(""));
    }

    // Without a course of that exact name, subject and hours a desire goes,
    // one message per election; an empty desire is never checked.
    void desiresWithoutTheirCourse()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 4}).subject({.subject = "Art", .hours = 2});
        completeHours(dataset, 2);
        completeHours(dataset, 4);
        dataset.course({.subject = "Math", .course = "M1", .hours = 4});
        dataset.student(ann).student(bob);
        // The desire m1 differs from M1 in case alone and counts as another course.
        dataset.election({ann.lastName, ann.firstName, ann.birthday, "Math", 4, "", "m1"});
        dataset.election({ann.lastName, ann.firstName, ann.birthday, "Art", 2, "", "A1"});
        dataset.election({bob.lastName, bob.firstName, bob.birthday, "Math", 4, "", ""});
        dataset.election({bob.lastName, bob.firstName, bob.birthday, "Art", 2, "", ""});
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        // The number before the name is the id of the election: Ann is student 1, yet the second
        // message says 2.
        QCOMPARE(
            dialogs.prompts().first().text,
            QString("Desire m1 doesn't exist with subject Math and hours 4.\nDesire for student "
                    "1 Smith Ann will be deleted.\n"
                    "Desire A1 doesn't exist with subject Art and hours 2.\nDesire for student "
                    "2 Smith Ann will be deleted.\n"));
        QCOMPARE(SqlRows::query("SELECT desire FROM table_1_elections ORDER BY id"),
                 (QList<QStringList>{{""}, {""}, {""}, {""}}));
        QCOMPARE(column(view.elections, ElectionsColumn::Desire), QStringList({"", "", "", ""}));
        QVERIFY(!view.elections.isRowHidden(0));
    }

    // The tags table marks forced desires; a dataset without elections,
    // shown after one with some, leaves no rows behind.
    void tagsAndAnEmptySpecialTab()
    {
        DatabaseFixture db;
        DatasetBuilder full(1);
        full.subject({.subject = "Math", .hours = 4});
        completeHours(full, 4);
        full.tag("Choir", false).tag("Band", true);
        full.studentWithElections(ann, {{"Math", 4}});
        DatasetBuilder(2);
        ViewFixture view;
        view.refresh();
        QCOMPARE(ViewFixture::text(view.tags, 1, TagsColumn::Tag), QString("Choir"));
        // A tag that forces nothing has no cell in this column; one that does has an X.
        QCOMPARE(ViewFixture::text(view.tags, 1, TagsColumn::ForceDesires), QString("<none>"));
        QCOMPARE(ViewFixture::text(view.tags, 2, TagsColumn::ForceDesires), QString("X"));
        // Ids and hours are kept as integers, so sorting puts 9 before 10; as texts, 10 would come
        // first.
        QCOMPARE(view.tags.item(0, TagsColumn::Id)->data(Qt::DisplayRole).typeId(), QMetaType::Int);
        QCOMPARE(view.elections.rowCount(), 1);
        QCOMPARE(view.elections.item(0, ElectionsColumn::Hours)->data(Qt::DisplayRole).typeId(),
                 QMetaType::Int);
        // The run uses the id it is given, so changing it is enough to show the other dataset.
        view.currentDataset = 2;
        view.refresh();
        QCOMPARE(view.elections.rowCount(), 0);
        QCOMPARE(view.tags.rowCount(), 0);
        QCOMPARE(view.students.rowCount(), 0);
    }

    void missingRowsAreInsertedAndTheRunRepeats()
    {
        SQLITE_ONLY("typeof() is SQLite's");
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        // Hours 3 comes from the subject and the election, hours 5 from the course alone. Neither
        // value has a row yet, so the first run inserts both and starts again; the tables then
        // show them without a second call.
        dataset.subject({.subject = "Math", .hours = 3});
        dataset.student(ann);
        dataset.election({ann.lastName, ann.firstName, ann.birthday, "Math", 3, "O'Neil's", ""});
        dataset.course({.subject = "Art", .course = "A", .hours = 5});
        ViewFixture view;
        view.refresh();
        QSqlQuery query(
            "SELECT hours, placeInto, maxLines, maxSubjectConflicts, maxCourseConflicts, "
            "minStudents, maxStudents, maxLower, maxHigher, prefix, suffix, export, "
            "export2, typeof(export2) FROM table_1_hours ORDER BY hours");
        QVERIFY(query.next());
        QStringList row;
        // Fourteen columns, the last being the storage type of export2, which has to be text
        // although it holds a number. The row for 3 hours is placed into 3 itself and exported as
        // 2+1.
        for (int i = 0; i < 14; ++i)
            row << query.value(i).toString();
        QCOMPARE(row, QStringList({"3", "3", "1", "0", "999", "10", "35", "15", "15", "", "-",
                                   "2+1", "3", "text"}));
        QVERIFY(query.next());
        // Column 11 is the lesson split, here of the 5 hours.
        QCOMPARE(query.value(11).toString(), QString("2+2+1"));
        // Both hours values get a max-courses row, in which the two lines checked hold -1.
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_hours_max_courses_per_line "
                                         "WHERE line1 = -1 AND line25 = -1")
                     .toInt(),
                 2);
        // The tag is taken from the election; its quote has to survive the INSERT.
        QCOMPARE(DatabaseFixture::scalar("SELECT tag FROM table_1_tags").toString(),
                 QString("O'Neil's"));
        QCOMPARE(view.hours.rowCount(), 2);
        QCOMPARE(view.tags.rowCount(), 1);
        QVERIFY(view.subjects.isSortingEnabled());
    }

    // Only whole numbers reach a statement: 0 gets a max-courses row but no
    // hours row, a text that is no number gets neither. A tag row no election
    // uses stays. The log of the first run is shown once, before the
    // insertions; the nested runs have nothing to say.
    void whatCountsAsMissing()
    {
        SQLITE_ONLY("strict mode refuses a text in an integer column");
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 0});
        dataset.student(ann);
        dataset.election({ann.lastName, ann.firstName, ann.birthday, "Math", 0, "", "gone"});
        // Written with plain SQL to get a text into the hours column. The value is no number and
        // leads to no hours or limits row, but the tag of the same election is still added.
        DatabaseFixture::exec("INSERT INTO table_1_elections (lastName, firstName, birthday, "
                              "subject, hours, tag, desire) VALUES ('Smith', 'Ann', '2008-01-01', "
                              "'Art', 'two', 'Choir', '')");
        dataset.tag("Unused");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        // The first run clears the desire, so the runs after it have nothing left to log and open
        // no dialog.
        QCOMPARE(dialogs.prompts().size(), 1);
        QVERIFY(dialogs.prompts().first().text.startsWith("Desire gone doesn't exist"));
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_hours").toInt(), 0);
        QCOMPARE(
            SqlRows::query("SELECT hours, line1, line25 FROM table_1_hours_max_courses_per_line"),
            (QList<QStringList>{{"0", "-1", "-1"}}));
        // Unused came first and stays; Choir is inserted after it with forceDesires 0.
        QCOMPARE(SqlRows::query("SELECT tag, forceDesires FROM table_1_tags ORDER BY id"),
                 (QList<QStringList>{{"Unused", "0"}, {"Choir", "0"}}));
        QVERIFY(view.elections.isSortingEnabled());
    }

    // The last failing max-courses insertion of a run is shown in a box;
    // after four runs the chain ends and the tables sort again.
    void failingMaxCoursesInsertionWarnsEachRun()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 3}).subject({.subject = "Art", .hours = 2});
        // The hours rows are complete, so the two max-courses rows are all that is missing.
        dataset.hours({.hours = 2, .export2 = "2"}).hours({.hours = 3, .export2 = "3"});
        DatabaseFixture::refuse("no_limits", "INSERT", "table_1_hours_max_courses_per_line",
                                "refused");
        ScriptedDialogs dialogs;
        // Three boxes for four runs, as the last run inserts nothing more. Two insertions fail in
        // each earlier run, for 3 and for 2 hours, but only one box appears.
        for (int run = 0; run < 3; ++run)
            dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        QCOMPARE(dialogs.prompts().size(), 3);
        for (const Prompt& prompt : dialogs.prompts()) {
            QCOMPARE(prompt.title, QString("Norvak"));
            QCOMPARE(prompt.buttons, QStringList{"OK"});
            QVERIFY2(prompt.text.startsWith("SQL-Error: refused"), qPrintable(prompt.text));
            QVERIFY(!prompt.text.contains("SQL-Query"));
        }
        QVERIFY(view.subjects.isSortingEnabled());
    }

    // As many twos as fit, then a 1 if the hours are odd: 5 is 2+2+1. A single hour has no two and
    // so no leading plus.
    void hoursSplits()
    {
        QCOMPARE(RefreshRun::hoursSplit(1), QString("1"));
        QCOMPARE(RefreshRun::hoursSplit(2), QString("2"));
        QCOMPARE(RefreshRun::hoursSplit(4), QString("2+2"));
        QCOMPARE(RefreshRun::hoursSplit(5), QString("2+2+1"));
    }

    // Lessons are split out for 1 to 99 hours only; a larger value keeps the
    // number as its Orvo text and is named in the log.
    void largeHoursAreNamedAndNotSplit_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("exportText");
        QTest::addColumn<bool>("named");
        // 99 is 49 twos and a one, 49 * 2 + 1. From 100 on the number itself is used; 2000000000
        // still fits an int, but splitting it would make a text of a billion twos.
        QTest::newRow("99") << 99 << QStringList(49, "2").join('+') + "+1" << false;
        QTest::newRow("100") << 100 << "100" << true;
        QTest::newRow("2000000000") << 2000000000 << "2000000000" << true;
    }

    void largeHoursAreNamedAndNotSplit()
    {
        QFETCH(int, hours);
        QFETCH(QString, exportText);
        QFETCH(bool, named);
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = hours});
        ScriptedDialogs dialogs;
        // A dialog is expected only for values that are named in the log.
        if (named)
            dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        if (named)
            QCOMPARE(dialogs.prompts().first().text,
                     QString("Hours value %1 is too large to be split into lessons; its Orvo "
                             "export text is the number itself.\n")
                         .arg(hours));
        // One row in each table shows that a value too large to split is stored all the same, and
        // is not inserted again when the run repeats.
        QCOMPARE(
            SqlRows::query("SELECT hours, export, export2 FROM table_1_hours"),
            (QList<QStringList>{{QString::number(hours), exportText, QString::number(hours)}}));
        QCOMPARE(SqlRows::column("SELECT hours FROM table_1_hours_max_courses_per_line"),
                 QStringList{QString::number(hours)});
    }

    // A run whose insertions keep failing repeats three times, no more: each
    // of the four runs shows its own log of the repair it cannot store.
    void failingInsertionsEndAfterFourRuns()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 3}).student(ann);
        dataset.election({ann.lastName, ann.firstName, ann.birthday, "Math", 3, "", "gone"});
        DatabaseFixture::refuse("no_hours", "INSERT", "table_1_hours", "refused");
        // The refused UPDATE keeps the desire in the election, so each repetition finds the same
        // repair to report. Were it stored, the first run alone would open a dialog, as in
        // whatCountsAsMissing.
        DatabaseFixture::refuse("keepDesires", "UPDATE", "table_1_elections", "kept");
        ScriptedDialogs dialogs;
        for (int run = 0; run < 4; ++run)
            dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        QCOMPARE(dialogs.prompts().size(), 4);
        for (const Prompt& prompt : dialogs.prompts())
            QVERIFY(prompt.text.startsWith("Desire gone doesn't exist"));
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_hours").toInt(), 0);
        // Sorting must come back on even when the chain of runs ends without success.
        QVERIFY(view.subjects.isSortingEnabled());
    }
};

// As the test class is defined in this source file, its generated meta-object code has to be
// included after it.
NORVAK_TEST_MAIN(RefreshTest)
#include "tst_refresh.moc"
