// The editor of the Courses tab, through the real window.
#include "EditorWindow.h"
#include "mainwindow/TableColumns.h"
#include "support/DatasetBuilder.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QComboBox>

namespace {

// The word "refused" must be the same as the message the tests hand to DatabaseFixture::refuse(),
// or no expected warning matches.
QString refusedLine()
{
    return "SQL-Error: refused" + DatabaseFixture::refusalSuffix() + "\n";
}

// Courses of Math (one line) and Art (two lines), ids 1 to 5, in the
// groups given (-1: none).
void buildDataset(const QList<int>& groups = {-1, 3, 3, 5, 2})
{
    DatasetBuilder dataset(1, "Q1");
    dataset.hours({3}).maxCoursesPerLine(3);
    SubjectRow art{"Art", 3};
    art.allocateTwoLines = true;
    dataset.subject({"Math", 3}).subject(art);
    // The order of this list fixes the IDs: entry i becomes course i + 1, and the tests address
    // the courses by these numbers. Only Math1 has a teacher and a room, so the other courses show
    // how empty fields are handled.
    const QList<CourseRow> courses{{"Math", "Math1", "Kant", 3, "R1"},
                                   {"Math", "Math2", "", 3, ""},
                                   {"Art", "Art1", "", 3, ""},
                                   {"Art", "Art2", "", 3, ""},
                                   {"Math", "Math3", "", 3, ""}};
    for (int i = 0; i < courses.size(); ++i) {
        CourseRow course = courses[i];
        // A list shorter than the courses leaves the rest without a group, because value() falls
        // back to -1.
        course.sameStartingTime = groups.value(i, -1);
        dataset.course(course);
    }
}

QStringList groups()
{
    // Ordering by ID puts the group of course n at index n - 1, which is what the expected lists
    // rely on.
    return SqlRows::column("SELECT sameStartingTime FROM table_1_courses ORDER BY id");
}

QString stored(const QString& column, int id)
{
    // The fallback keeps a missing row apart from an empty stored text, which would otherwise
    // compare equal to an expected "".
    return SqlRows::query(
               QStringLiteral("SELECT %1 FROM table_1_courses WHERE id = %2").arg(column).arg(id))
        .value(0)
        .value(0, "<no row>");
}

// Chooses the entry of the Same Line list that starts with the id.
ScriptedDialogs::Action chooseCourse(int id)
{
    // The ID is captured by value, because the action runs later, when the dialog is open and this
    // function has long returned.
    return [id](QDialog& dialog) {
        auto* combo = dialog.findChild<QComboBox*>();
        QVERIFY(combo);
        // The separator is part of the comparison, so that 1 finds "1 - Math" but not an entry
        // starting "10 - ".
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).startsWith(QString::number(id) + " - "))
                return ScriptedDialogs::enterText(combo->itemText(i))(dialog);
        QFAIL("no such course in the list");
    };
}

} // namespace

// The tests share one course of events: the dataset is built before the window opens, the answers
// are queued in ScriptedDialogs, and activate() then runs the editor against them. Answers have to
// be queued first, since the dialogs appear while activate() is still running. The outcome is read
// from the database and, where it matters, from the rebuilt table.
class CoursesEditorTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and each of its data rows, so a
    // row never starts with the window or database state of the one before.
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void sameLine_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("activated");
        QTest::addColumn<int>("chosen"); // 0: Cancel
        QTest::addColumn<QStringList>("after");
        // Neither 1 nor 4 is used, yet the new group is 6: the number follows the highest one
        // stored, 5, and gaps are not filled. Course 3 stays behind alone in group 3.
        QTest::newRow("a new group takes the next free number; the partner leaves group 3")
            << QList<int>{-1, 3, 3, 5, 2} << 1 << 2 << QStringList{"6", "6", "3", "5", "2"};
        // The activated course decides: course 5 keeps its group 2, and the chosen course 4 moves
        // from 5 to 2.
        QTest::newRow("a course in group 2 takes the partner out of group 5")
            << QList<int>{-1, 3, 3, 5, 2} << 5 << 4 << QStringList{"-1", "3", "3", "2", "2"};
        // Choosing the activated course itself stores -1 for it alone. Course 3 is not touched,
        // even though nobody shares group 3 with it any more.
        QTest::newRow("choosing itself leaves the group, the partner keeps it")
            << QList<int>{-1, 3, 3, 5, 2} << 2 << 2 << QStringList{"-1", "-1", "3", "5", "2"};
        // With -1 everywhere, one more than the highest value would be 0, but numbering starts at
        // 1.
        QTest::newRow("the first group of a dataset is 1")
            << QList<int>{-1, -1, -1, -1, -1} << 3 << 1 << QStringList{"1", "-1", "1", "-1", "-1"};
        // Only -1 means no group. Were 0 taken for none as well, courses 1 and 4 would get a new
        // number here instead of sharing 0.
        QTest::newRow("group 0 is a group")
            << QList<int>{0, -1, -1, -1, -1} << 1 << 4 << QStringList{"0", "-1", "-1", "0", "-1"};
        QTest::newRow("Cancel changes nothing")
            << QList<int>{-1, 3, 3, 5, 2} << 1 << 0 << QStringList{"-1", "3", "3", "5", "2"};
    }

    void sameLine()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, activated);
        QFETCH(int, chosen);
        QFETCH(QStringList, after);
        EditorWindow w;
        buildDataset(before);
        w.open();
        ScriptedDialogs dialogs;
        // 0 can stand for Cancel because the IDs start at 1.
        dialogs.then(chosen == 0 ? ScriptedDialogs::cancel() : chooseCourse(chosen));
        w.activate("coursesTable", activated, CoursesColumn::SameLine);
        QCOMPARE(titles(dialogs), QStringList{"Set Same Line"});
        QCOMPARE(groups(), after);
        // The table is checked as well as the database: it has to be rebuilt after the change, and
        // it shows -1 as an empty cell.
        for (int id = 1; id <= 5; ++id)
            QCOMPARE(w.text("coursesTable", id, CoursesColumn::SameLine),
                     after[id - 1] == "-1" ? QString() : after[id - 1]);
    }

    // One entry per course, the own one preselected; the texts of seven
    // columns joined by " - ".
    void sameLineDialog()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        ScriptedDialogs dialogs;
        QStringList entries;
        QString preselected;
        // The lambda may capture by reference, since it runs inside activate() below while the
        // locals still exist. It has to collect everything before it cancels, as the dialog is
        // gone afterwards.
        dialogs.then([&](QDialog& dialog) {
            auto* combo = dialog.findChild<QComboBox*>();
            QVERIFY(combo && !combo->isEditable());
            for (int i = 0; i < combo->count(); ++i)
                entries << combo->itemText(i);
            preselected = combo->currentText();
            ScriptedDialogs::cancel()(dialog);
        });
        w.activate("coursesTable", 1, CoursesColumn::SameLine);
        // Seven columns make six separators. Course 1 has no group, so its text ends with the last
        // separator and a blank, just as the empty teacher and room of Math2 leave " -  -  - " in
        // the middle.
        const QString own = "1 - Math - 3 - Math1 - Kant - R1 - ";
        QCOMPARE(dialogs.lastPrompt().text,
                 "You selected following course:\n" + own +
                     "\n\nPlease choose a course that should have the same line.\n\n(Selecting "
                     "the course itself will remove same line)");
        QCOMPARE(preselected, own);
        // Sorting makes the comparison independent of the order in which the list offers the
        // courses.
        entries.sort();
        QCOMPARE(entries,
                 QStringList({own, "2 - Math - 3 - Math2 -  -  - 3", "3 - Art - 3 - Art1 -  -  - 3",
                              "4 - Art - 3 - Art2 -  -  - 5", "5 - Math - 3 - Math3 -  -  - 2"}));
    }

    // Both statements of a new group or neither.
    void sameLineIsOneChange()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        // Only the update of course 2 is refused, the one of course 1 would go through. That makes
        // a half-done change visible: without a common rollback course 1 would be left in group 6.
        DatabaseFixture::refuse("refuse", "UPDATE", "table_1_courses", "refused", "NEW.id = 2");
        ScriptedDialogs dialogs;
        // The second answer closes the warning that the refused statement brings up.
        dialogs.then(chooseCourse(2)).then(ScriptedDialogs::click("OK"));
        w.activate("coursesTable", 1, CoursesColumn::SameLine);
        QCOMPARE(dialogs.lastPrompt().text,
                 refusedLine() +
                     "UPDATE table_1_courses SET sameStartingTime = 6 WHERE id = 2; \n\n");
        // Course 1 is back at -1 although its own statement was not refused.
        QCOMPARE(groups(), QStringList({"-1", "3", "3", "5", "2"}));
    }

    // Without the stored groups no group is numbered.
    void failedGroupQueryChangesNothing()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        ScriptedDialogs dialogs;
        dialogs
            .then([](QDialog& dialog) {
                // The table disappears while the dialog is open: late enough for the list of
                // courses to be filled, early enough for the query of the stored groups to fail.
                // It is renamed and not dropped so that the groups can still be read at the end.
                DatabaseFixture::exec("ALTER TABLE table_1_courses RENAME TO hidden_courses");
                chooseCourse(2)(dialog);
            })
            .then(ScriptedDialogs::click("OK"))  // the editor's warning
            .then(ScriptedDialogs::click("OK")); // the refresh's log
        w.activate("coursesTable", 1, CoursesColumn::SameLine);
        // Prompt 0 is the Same Line dialog, 1 the editor's warning and 2 the log of the refresh,
        // so lastPrompt() would give the wrong text here.
        QCOMPARE(dialogs.prompts().at(1).text,
                 "SQL-Error: " + DatabaseFixture::missingTableText("table_1_courses") +
                     "\nSELECT id, sameStartingTime FROM table_1_courses; \n\n");
        QCOMPARE(SqlRows::column("SELECT sameStartingTime FROM hidden_courses ORDER BY id"),
                 QStringList({"-1", "3", "3", "5", "2"}));
    }

    void textsAndLimits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        // The entered text is also the value expected in the database, which is why numbers are
        // written as text.
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("setColumn");
        // The quote has to be escaped in the SQL text, and "%1" has to arrive unchanged instead of
        // being taken for a placeholder of QString::arg().
        QTest::newRow("teacher with a quote") << int(CoursesColumn::Teacher) << "Teacher name"
                                              << "Set teacher"
                                              << "O'Neil %1"
                                              << "teacher";
        // Course 1 starts with the teacher Kant, so an empty entry must really overwrite a value
        // and not count as no input.
        QTest::newRow("an empty teacher") << int(CoursesColumn::Teacher) << "Teacher name"
                                          << "Set teacher"
                                          << ""
                                          << "teacher";
        QTest::newRow("room") << int(CoursesColumn::Room) << "Room name"
                              << "Set room"
                              << "B 12"
                              << "room";
        QTest::newRow("own minimum")
            << int(CoursesColumn::MinStudents) << "Change minimum of students"
            << "Select minimum number of students:\n-1 is default value"
            << "4"
            << "minStudents";
        // This only proves something because the test first gives course 1 a maximum of its own,
        // 12, which -1 then replaces.
        QTest::newRow("inherit the maximum again")
            << int(CoursesColumn::MaxStudents) << "Change maximum of students"
            << "Select maximum number of students:\n-1 is default value"
            << "-1"
            << "maxStudents";
    }

    void textsAndLimits()
    {
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, entered);
        QFETCH(QString, setColumn);
        EditorWindow w;
        buildDataset();
        // This has to happen before open(), or the table and the dialog would still start from the
        // earlier limit.
        DatabaseFixture::exec("UPDATE table_1_courses SET maxStudents = 12 WHERE id = 1");
        w.open();
        const QString shown = w.text("coursesTable", 1, column);
        // The comparison relies on the order of the column constants: both limits lie at or above
        // MinStudents, Teacher and Room below it.
        const bool number = column >= CoursesColumn::MinStudents;
        ScriptedDialogs dialogs;
        dialogs.then([&](QDialog& dialog) {
            auto& input = static_cast<QInputDialog&>(dialog);
            if (number) {
                // The limit shown, also an inherited one, is where it starts.
                QCOMPARE(QString::number(input.intValue()), shown);
                // -1 must be within the range, as it is the value that goes back to the inherited
                // limit.
                QCOMPARE(input.intMinimum(), -1);
                QCOMPARE(input.intMaximum(), 999);
                ScriptedDialogs::enterInt(entered.toInt())(dialog);
            } else {
                QCOMPARE(input.textValue(), shown);
                ScriptedDialogs::enterText(entered)(dialog);
            }
        });
        w.activate("coursesTable", 1, column);
        QCOMPARE(titles(dialogs), QStringList{title});
        QCOMPARE(texts(dialogs), QStringList{label});
        QCOMPARE(stored(setColumn, 1), entered);
        // Course 2 is the control: its limits stay at -1 and its teacher and room stay empty, so
        // an UPDATE without the right WHERE would be noticed.
        QCOMPARE(stored(setColumn, 2), setColumn.endsWith("Students") ? QString("-1") : QString());
    }

    void fixedLines_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("entered");
        QTest::addColumn<QString>("fixedLines"); // fixedLine/fixedLine2 afterwards
        // Each row starts from 4/1 and changes one side only, so the other number shows that the
        // neighbouring column was left alone: 2/1, 0/1 and 4/3.
        QTest::newRow("fixed line starts at 0")
            << 3 << int(CoursesColumn::FixedLine) << "Set Fixed Line" << 50 << 2 << "2/1";
        QTest::newRow("0 unfixes")
            << 3 << int(CoursesColumn::FixedLine) << "Set Fixed Line" << 50 << 0 << "0/1";
        // Course 3 belongs to Art, which allocates two lines. For a Math course the editor would
        // refuse before asking.
        QTest::newRow("2nd line of a two-line subject")
            << 3 << int(CoursesColumn::FixedLine2) << "Set Fixed 2nd Line" << 100 << 3 << "4/3";
    }

    void fixedLines()
    {
        QFETCH(int, id);
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(int, maximum);
        QFETCH(int, entered);
        QFETCH(QString, fixedLines);
        EditorWindow w;
        buildDataset();
        // Both values differ from 0, so that the start value 0 in the dialog cannot be mistaken
        // for the stored line.
        DatabaseFixture::exec(
            "UPDATE table_1_courses SET fixedLine = 4, fixedLine2 = 1 WHERE id = 3");
        w.open();
        ScriptedDialogs dialogs;
        dialogs.then([&](QDialog& dialog) {
            QCOMPARE(static_cast<QInputDialog&>(dialog).intValue(), 0);
            enterIntInRange(0, maximum, entered)(dialog);
        });
        w.activate("coursesTable", id, column);
        QCOMPARE(titles(dialogs), QStringList{title});
        QCOMPARE(texts(dialogs), QStringList{QString(column == CoursesColumn::FixedLine
                                                         ? "Select fixed Line (relative):"
                                                         : "Select fixed 2nd Line (relative):") +
                                             "\n(Line 0 will unfix it)"});
        QCOMPARE(stored("fixedLine", id) + '/' + stored("fixedLine2", id), fixedLines);
    }

    // The two-line test goes by the subject's name: Geo allocates two lines
    // with 2 hours, so its course with 3 hours may have a second fixed line.
    void secondFixedLineGoesByName()
    {
        EditorWindow w;
        buildDataset();
        // The subject has 2 hours and its course 3, so a lookup by name and hours together would
        // find no two-line subject and refuse the edit.
        SubjectRow geo{"Geo", 2};
        geo.allocateTwoLines = true;
        DatasetBuilder::reopen(1).hours({2}).maxCoursesPerLine(2).subject(geo).course(
            {"Geo", "Geo1", "", 3, ""});
        w.open();
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterInt(5));
        // Five courses exist already, so Geo1 gets ID 6.
        w.activate("coursesTable", 6, CoursesColumn::FixedLine2);
        QCOMPARE(titles(dialogs), QStringList{"Set Fixed 2nd Line"});
        QCOMPARE(stored("fixedLine2", 6), QString("5"));
    }

    // A second fixed line for a course of a one-line subject is refused.
    void secondFixedLineOfAOneLineSubject()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        w.activate("coursesTable", 2, CoursesColumn::FixedLine2);
        // A single title proves that the message came instead of the number dialog, not after it.
        QCOMPARE(titles(dialogs), QStringList{"Norvak"});
        QCOMPARE(texts(dialogs), QStringList{"Course Math2 doesn't occupy 2 lines.\n2nd fixed line "
                                             "is not possible.\nYou can enable this feature in "
                                             "the subjects tab."});
        QCOMPARE(stored("fixedLine2", 2), QString("0"));
    }

    // Cells without a dialog only rebuild the tables.
    void otherColumnsRebuild_data()
    {
        QTest::addColumn<int>("column");
        // ID, Subject, Hours, Course and the spacers.
        for (const int column : {int(CoursesColumn::Id), int(CoursesColumn::Subject),
                                 int(CoursesColumn::Hours), int(CoursesColumn::Course), 6, 9})
            QTest::newRow(qPrintable(QString::number(column))) << column;
    }

    void otherColumnsRebuild()
    {
        QFETCH(int, column);
        EditorWindow w;
        buildDataset();
        w.open();
        // The room is changed behind the back of the open window. The new text can only appear in
        // the table if activating the cell reads the database again.
        DatabaseFixture::exec("UPDATE table_1_courses SET room = 'new' WHERE id = 2");
        ScriptedDialogs dialogs;
        // No answer is queued, since these cells are expected to open no dialog.
        w.activate("coursesTable", 1, column);
        QCOMPARE(w.text("coursesTable", 2, CoursesColumn::Room), QString("new"));
        QCOMPARE(SqlRows::column("SELECT course FROM table_1_courses WHERE id = 1"),
                 QStringList{"Math1"});
    }

    // A refused UPDATE: the warning form for the teacher, room and limits,
    // the bare form where no message of its own is given.
    void failingUpdateWarns_data()
    {
        QTest::addColumn<int>("column");
        // The entry is text for all columns and becomes a number where the dialog wants one. It
        // stays empty for Same Line, where the preselected entry is accepted.
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("warning");
        QTest::newRow("teacher") << int(CoursesColumn::Teacher) << "O'Neil"
                                 << refusedLine() +
                                        "SQL-Query: UPDATE table_1_courses SET teacher = "
                                        "'O''Neil' WHERE id = 3; ";
        QTest::newRow("room") << int(CoursesColumn::Room) << "R"
                              << refusedLine() +
                                     "SQL-Query: UPDATE table_1_courses SET room = 'R' WHERE id "
                                     "= 3; ";
        QTest::newRow("minimum") << int(CoursesColumn::MinStudents) << "3"
                                 << refusedLine() + "SQL-Query: UPDATE table_1_courses SET "
                                                    "minStudents = 3 WHERE id = 3; ";
        QTest::newRow("maximum") << int(CoursesColumn::MaxStudents) << "9"
                                 << refusedLine() + "SQL-Query: UPDATE table_1_courses SET "
                                                    "maxStudents = 9 WHERE id = 3; ";
        // Accepting the preselected entry means course 3 chooses itself, hence the -1. From here
        // on the statement follows without "SQL-Query: " and ends with two line breaks.
        QTest::newRow("same line") << int(CoursesColumn::SameLine) << ""
                                   << refusedLine() + "UPDATE table_1_courses SET sameStartingTime "
                                                      "= -1 WHERE id = 3; \n\n";
        QTest::newRow("fixed line") << int(CoursesColumn::FixedLine) << "2"
                                    << refusedLine() + "UPDATE table_1_courses SET fixedLine = 2 "
                                                       "WHERE id = 3; \n\n";
        QTest::newRow("fixed 2nd line") << int(CoursesColumn::FixedLine2) << "2"
                                        << refusedLine() + "UPDATE table_1_courses SET fixedLine2 "
                                                           "= 2 WHERE id = 3; \n\n";
    }

    void failingUpdateWarns()
    {
        QFETCH(int, column);
        QFETCH(QString, entered);
        QFETCH(QString, warning);
        EditorWindow w;
        buildDataset();
        w.open();
        // Without a condition the refusal covers all updates of the table. It is set up after the
        // dataset is built and the window is open, so only the edit runs into it.
        DatabaseFixture::refuse("refuse", "UPDATE", "table_1_courses", "refused");
        ScriptedDialogs dialogs;
        // Same Line is picked out before the number test, because its dialog offers a list and
        // takes neither a number nor a free text.
        if (column == CoursesColumn::SameLine)
            dialogs.then(ScriptedDialogs::accept()); // the preselected course itself
        else if (column >= CoursesColumn::MinStudents)
            dialogs.then(ScriptedDialogs::enterInt(entered.toInt()));
        else
            dialogs.then(ScriptedDialogs::enterText(entered));
        // This answers the warning, which is therefore the last prompt that the comparisons below
        // look at.
        dialogs.then(ScriptedDialogs::click("OK"));
        w.activate("coursesTable", 3, column);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text, warning);
    }
};

NORVAK_TEST_MAIN(CoursesEditorTest)
#include "tst_courses.moc"
