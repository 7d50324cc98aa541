// The editor of the Planning tab, through the real window: the record edits
// of a subject, the target number of courses (in its cell alone, with its
// colours) and the subject's own course size limits.
#include "EditedRows.h"
#include "EditorWindow.h"
#include "mainwindow/TableColumns.h"
#include "settings/AppSettings.h"
#include "support/DatasetBuilder.h"
#include "support/TestMain.h"

#include <QHeaderView>

namespace {

// Subjects 1 Art 3 (one elective, one course), 2 Bio 3 (no elective, two
// courses) and 3 Chem 3 (two electives, no course), with the own limits of
// Art given.
void buildDataset(const SubjectRow& art = {"Art", 3})
{
    DatasetBuilder dataset(1, "Q1");
    dataset.hours({3}).maxCoursesPerLine(3);
    dataset.subject(art).subject({"Bio", 3}).subject({"Chem", 3});
    // With the electives below, the courses cover the three cases of target against actual: Art
    // has 1 of 1, Bio 2 where 0 are needed, Chem 0 where 1 is needed.
    dataset.course({"Art", "Art1", "", 3})
        .course({"Bio", "Bio1", "", 3})
        .course({"Bio", "Bio2", "", 3});
    // One elective in Art and two in Chem give the initial targets "1", "0" and "1" for the ids 1
    // to 3, which targetCancelled() expects to find untouched.
    dataset.studentWithElections({"Lang", "Eva", "2009-01-02", "f"}, {{"Art", 3}, {"Chem", 3}});
    dataset.studentWithElections({"Roth", "Ina", "2009-03-04", "f"}, {{"Chem", 3}});
}

// The targets of the subjects 1 to 3, as their rows show them.
QStringList targets(EditorWindow& w)
{
    // Goes by id and not by row, so the result has the same order however the table is sorted.
    QStringList shown;
    for (int id = 1; id <= 3; ++id)
        shown << w.text("planningTable", id, PlanningColumn::TargetCourses);
    return shown;
}

// Looks the row up anew at each call, because an edit can move or rebuild it. The item belongs to
// the table, so a pointer to it must not be kept across a rebuild.
QTableWidgetItem* cellOf(EditorWindow& w, int id, int column)
{
    return w.table("planningTable")->item(w.rowOf("planningTable", id), column);
}

// Builds a scripted answer that first notes the value the dialog proposes, then checks the range
// and enters its own. The note goes through the pointer when the dialog opens, so the int must
// still be alive then. The cast relies on the dialog being a QInputDialog.
ScriptedDialogs::Action answer(int minimum, int maximum, int value, int* proposed)
{
    return [=](QDialog& dialog) {
        *proposed = static_cast<QInputDialog&>(dialog).intValue();
        // The same number as the constant cancel, which is declared further down; the two must
        // stay equal. On this path the range is not checked.
        if (value == -100)
            ScriptedDialogs::cancel()(dialog);
        else
            enterIntInRange(minimum, maximum, value)(dialog);
    };
}

// Lies outside both ranges in use, 1 to 99 and -1 to 999, so it cannot be confused with a number
// to enter. In particular -1 would not do, as it is a real entry for the limits.
const int cancel = -100;

} // namespace

// Several tests mark datasetsTable before the edit and ask afterwards whether it was rebuilt. This
// separates the edits that stay in their cell, such as the target number, from those that go to
// the database and refresh the tables.
class PlanningEditorTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    // Sorted by the target, the row moves as its target changes; the value
    // and its colour stay with the subject they were set for.
    void targetWhileSortedByIt()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        QTableWidget* planning = w.table("planningTable");
        // With sorting enabled, a QTableWidget moves a row as soon as its value in the sorted
        // column changes, which is the situation this test needs.
        QVERIFY(planning->isSortingEnabled());
        planning->sortItems(PlanningColumn::TargetCourses, Qt::AscendingOrder);
        // Bio has the target 0 and sorts before the two subjects with 1.
        QCOMPARE(w.rowOf("planningTable", 2), 0);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterInt(9));
        // The 2 is the subject's id; its row is 0 at this moment.
        w.activate("planningTable", 2, PlanningColumn::TargetCourses);
        // 9 is now the largest target, so the row has gone from the top to the bottom while the
        // edit was under way.
        QCOMPARE(w.rowOf("planningTable", 2), 2);
        QCOMPARE(targets(w), QStringList({"1", "9", "1"}));
        // Both cells turn yellow because the target 9 differs from Bio's two courses.
        for (const int column : {PlanningColumn::TargetCourses, PlanningColumn::ActualCourses})
            QCOMPARE(cellOf(w, 2, column)->background().color(),
                     QColor(currentSettings->colorYellow));
        // Another subject has taken over row 0. Code that kept using the old row number after the
        // move would have coloured that subject instead.
        QCOMPARE(cellOf(w, 1, PlanningColumn::ActualCourses)->background().style(), Qt::NoBrush);
        QCOMPARE(cellOf(w, 3, PlanningColumn::TargetCourses)->background().style(), Qt::NoBrush);
    }

    // Yellow with white or black text by its luma; a target met leaves the
    // actual number in the settings' white and black.
    void target_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("yellow");
        // The dialog accepts 1 to 99, so a present target of 0 is proposed as 1.
        QTest::addColumn<int>("proposed");
        QTest::addColumn<int>("entered");
        QTest::addColumn<QString>("actualBackground"); // empty: no brush
        QTest::addColumn<QString>("actualText");
        QTest::addColumn<QString>("targetText");
        // Deliberately not plain white and black, so a match shows that the colours come from the
        // settings.
        const QString white = "#c8c8ff", black = "#101010";
        // Art has one course, so entering 1 meets the target: the target cell is yellow, while the
        // actual number gets the settings' white and black.
        QTest::newRow("target met") << 1 << "#ffff00" << 1 << 1 << white << black << "#000000";
        QTest::newRow("target above") << 1 << "#ffff00" << 1 << 3 << "#ffff00"
                                      << "#000000"
                                      << "#000000";
        // Here #404000 is dark enough to need white text, whereas #ffff00 in the other rows takes
        // black.
        QTest::newRow("a dark yellow") << 1 << "#404000" << 1 << 2 << "#404000"
                                       << "#ffffff"
                                       << "#ffffff";
        // Bio's target goes from 0 to 1 but it has two courses, so a target that is too low is
        // coloured just like one that is too high.
        QTest::newRow("a target below, from 0 proposing 1") << 2 << "#ffff00" << 1 << 1 << "#ffff00"
                                                            << "#000000"
                                                            << "#000000";
    }

    void target()
    {
        QFETCH(int, subject);
        QFETCH(QString, yellow);
        QFETCH(int, proposed);
        QFETCH(int, entered);
        QFETCH(QString, actualBackground);
        QFETCH(QString, actualText);
        QFETCH(QString, targetText);
        EditorWindow w;
        buildDataset();
        w.open();
        // Set after open() and before the edit, so the cells can show these colours only if the
        // edit itself paints them.
        currentSettings->colorYellow = yellow;
        currentSettings->colorWhite = "#C8C8FF";
        currentSettings->colorBlack = "#101010";
        const QStringList before = SqlRows::dump(1);
        // Read before the edit and compared afterwards: a new target must not make the average
        // follow.
        const QString average = w.text("planningTable", subject, PlanningColumn::TargetAverage);
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        int shown = 0;
        dialogs.then(answer(1, 99, entered, &shown));
        w.activate("planningTable", subject, PlanningColumn::TargetCourses);
        QCOMPARE(dialogs.lastPrompt().title, QString("Change target number of courses"));
        QCOMPARE(dialogs.lastPrompt().text, QString("Select target number of courses:"));
        // The scripted answer filled shown while the dialog was open, so it can be checked only
        // after activate() has returned.
        QCOMPARE(shown, proposed);
        QCOMPARE(w.text("planningTable", subject, PlanningColumn::TargetCourses),
                 QString::number(entered));
        QTableWidgetItem* target = cellOf(w, subject, PlanningColumn::TargetCourses);
        // QColor::name() gives lower case, which is why the data rows write "#c8c8ff" although the
        // setting is "#C8C8FF".
        QCOMPARE(target->background().color().name(), yellow);
        QCOMPARE(target->foreground().color().name(), targetText);
        QTableWidgetItem* actual = cellOf(w, subject, PlanningColumn::ActualCourses);
        QCOMPARE(actual->background().color().name(), actualBackground);
        QCOMPARE(actual->foreground().color().name(), actualText);
        // In the cell alone: no statement, no rebuild.
        QCOMPARE(w.text("planningTable", subject, PlanningColumn::TargetAverage), average);
        QVERIFY(!rebuiltSinceMark(w.table("datasetsTable")));
        QCOMPARE(SqlRows::dump(1), before);
    }

    void targetCancelled()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::cancel());
        w.activate("planningTable", 3, PlanningColumn::TargetCourses);
        QCOMPARE(targets(w), QStringList({"1", "0", "1"}));
        // Cancelling must not colour the cell either, even though Chem's target of 1 is not met by
        // its 0 courses.
        QCOMPARE(cellOf(w, 3, PlanningColumn::TargetCourses)->background().style(), Qt::NoBrush);
        QVERIFY(!rebuiltSinceMark(w.table("datasetsTable")));
    }

    void limits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("proposed");
        QTest::addColumn<int>("entered");
        QTest::addColumn<QString>("stored"); // minStudents|maxStudents|maxLower|maxHigher
        // Against the hours row (0, 30, 5, 5): yellow when stricter, green
        // when more permissive, none when inherited.
        QTest::addColumn<QString>("background");
        // A minimum of 6 is above the 0 of the hours row and so stricter: yellow.
        QTest::newRow("minimum") << int(PlanningColumn::MinStudents) << "Change minimum of students"
                                 << "Select minimum number of students:\n-1 is default value" << 4
                                 << 6 << "6|20|-1|-1"
                                 << "#ffff00";
        // A maximum of 999 is above the 30 of the hours row and so more permissive: green. It is
        // also the largest number the dialog accepts.
        QTest::newRow("maximum") << int(PlanningColumn::MaxStudents) << "Change maximum of students"
                                 << "Select maximum number of students:\n-1 is default value" << 20
                                 << 999 << "4|999|-1|-1"
                                 << "#00ff00";
        // Art has no limit of its own here, yet the dialog proposes the 5 in force from the hours
        // row and not the stored -1. Entering 3 allows less deviation, so the cell turns yellow.
        QTest::newRow("max lower, inherited")
            << int(PlanningColumn::MaxLower) << "Change minimum of students"
            << "Select max lower than average of "
               "students:\n-1 is default value"
            << 5 << 3 << "4|20|3|-1"
            << "#ffff00";
        // 0 is a limit like any other number and is stored as such; -1 alone means the default. As
        // 0 is below the inherited 5, it counts as stricter.
        QTest::newRow("max higher")
            << int(PlanningColumn::MaxHigher) << "Change maximum of students"
            << "Select max higher than average of students:\n-1 is "
               "default value"
            << 5 << 0 << "4|20|-1|0"
            << "#ffff00";
        // Giving up the own minimum of 4 leaves the inherited one in force, so the colour
        // disappears.
        QTest::newRow("-1 inherits again")
            << int(PlanningColumn::MinStudents) << "Change minimum of students"
            << "Select minimum number of students:\n-1 is "
               "default value"
            << 4 << -1 << "-1|20|-1|-1"
            << "";
        // The background is yellow already, because Art's own maximum of 20 is below the 30 of the
        // hours row; cancelling keeps both the limit and the colour.
        QTest::newRow("Cancel") << int(PlanningColumn::MaxStudents) << "Change maximum of students"
                                << "Select maximum number of students:\n-1 is default value" << 20
                                << cancel << "4|20|-1|-1"
                                << "#ffff00";
    }

    void limits()
    {
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(int, proposed);
        QFETCH(int, entered);
        QFETCH(QString, stored);
        QFETCH(QString, background);
        // Sets the minimum and maximum alone, so Art starts as "4|20|-1|-1" and each data row
        // changes at most one of the four values.
        SubjectRow art{"Art", 3};
        art.minStudents = 4;
        art.maxStudents = 20;
        EditorWindow w;
        buildDataset(art);
        w.open();
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        int shown = 0;
        dialogs.then(answer(-1, 999, entered, &shown));
        w.activate("planningTable", 1, column);
        QCOMPARE(dialogs.lastPrompt().title, title);
        QCOMPARE(dialogs.lastPrompt().text, label);
        QCOMPARE(shown, proposed);
        QCOMPARE(joinedRows("SELECT minStudents, maxStudents, maxLower, maxHigher FROM "
                            "table_1_subjects WHERE id = 1"),
                 QStringList{stored});
        // An entered limit is written and the tables are rebuilt; a cancelled dialog must leave
        // them standing.
        QCOMPARE(rebuiltSinceMark(w.table("datasetsTable")), entered != cancel);
        // Fetched after the edit, since a rebuild may have replaced the item. The style is tested
        // first because an empty brush still has a colour, black, and would read as "#000000".
        const QBrush painted = cellOf(w, 1, column)->background();
        QCOMPARE(painted.style() == Qt::NoBrush ? QString() : painted.color().name(), background);
    }

    void refusedLimit()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        // Set up after the dataset is built and the window is open, so that it is the edit that
        // meets the refusal.
        DatabaseFixture::refuse("refuse", "UPDATE", "table_1_subjects", "refused");
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        // The first answer is for the number, the second closes the box with the error log.
        dialogs.then(ScriptedDialogs::enterInt(12)).then(ScriptedDialogs::click("OK"));
        w.activate("planningTable", 3, PlanningColumn::MaxHigher);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        // The statement finds the subject by its name and hours, not by its id, and sets just the
        // one column that was edited.
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("SQL-Error: refused" + DatabaseFixture::refusalSuffix() +
                         "\nSQL-Query: UPDATE "
                         "table_1_subjects SET maxHigher = 12 WHERE (subject = 'Chem' AND hours "
                         "= 3); "));
        QCOMPARE(SqlRows::column("SELECT maxHigher FROM table_1_subjects WHERE id = 3"),
                 QStringList{"-1"});
        // The rebuild follows a failed write as well, in contrast to a cancelled dialog.
        QVERIFY(rebuiltSinceMark(w.table("datasetsTable")));
    }

    // The record edits of the first three columns, as in the Subjects tab.
    void recordEdits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("subjects");
        // Each expected list holds "subject|hours" in the order of the ids, so a changed Art stays
        // in first place.
        QTest::newRow("delete") << int(PlanningColumn::Id) << "Delete Subject"
                                << QStringList{"Bio|3", "Chem|3"};
        QTest::newRow("rename") << int(PlanningColumn::Subject) << "Subject"
                                << QStringList{"Arts|3", "Bio|3", "Chem|3"};
        QTest::newRow("hours") << int(PlanningColumn::Hours) << "Number of hours"
                               << QStringList{"Art|2", "Bio|3", "Chem|3"};
    }

    void recordEdits()
    {
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(QStringList, subjects);
        EditorWindow w;
        buildDataset();
        w.open();
        ScriptedDialogs dialogs;
        // Each column opens its own kind of dialog: a question for the deletion, a number for the
        // hours, a text for the name.
        if (column == PlanningColumn::Id)
            dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes));
        else if (column == PlanningColumn::Hours)
            dialogs.then(enterIntInRange(1, 99, 2));
        else
            dialogs.then(ScriptedDialogs::enterText("Arts"));
        w.activate("planningTable", 1, column);
        // The list holds one title, so an additional dialog, such as an error log, would fail
        // here.
        QCOMPARE(titles(dialogs), QStringList{title});
        QCOMPARE(joinedRows("SELECT subject, hours FROM table_1_subjects ORDER BY id"), subjects);
        // Courses refer to their subject by name and hours, so Art1 must follow a rename to
        // "Arts|3" or a change to "Art|2". After the deletion the course is gone too; subjects[0]
        // would then be Bio, hence the separate case.
        QCOMPARE(joinedRows("SELECT subject, hours FROM table_1_courses WHERE course = 'Art1'"),
                 column == PlanningColumn::Id ? QStringList() : QStringList{subjects[0]});
        QCOMPARE(w.table("planningTable")->rowCount(), subjects.size());
    }

    void inertColumns_data()
    {
        QTest::addColumn<int>("column");
        // Given as bare numbers and not through PlanningColumn, so they have to be adapted by hand
        // if columns are added or moved.
        for (const int column : {3, 4, 6, 7, 8, 9, 10})
            QTest::newRow(qPrintable(QString::number(column))) << column;
    }

    void inertColumns()
    {
        QFETCH(int, column);
        EditorWindow w;
        buildDataset();
        w.open();
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        w.activate("planningTable", 1, column);
        // No answer was queued, so this checks that the column really opened nothing.
        QVERIFY(dialogs.prompts().isEmpty());
        QVERIFY(!rebuiltSinceMark(w.table("datasetsTable")));
    }
};

NORVAK_TEST_MAIN(PlanningEditorTest)
#include "tst_planning.moc"
