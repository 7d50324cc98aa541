/*
 * Builds a real main window for a test and compares the widgets it finds by object name with the
 * captions, ranges, headers and shortcuts expected of them. A test creates the database, then the
 * settings records, then the window, whose constructor already refreshes its tables; they are
 * destroyed in reverse order, so the window goes while the other two still exist. Functions ending
 * in _data supply rows to the test of the same name, which builds a new window per row. Two tests
 * change spin boxes to find out what triggers a refresh.
 */
#include "mainwindow/MainWindow.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

// The window as the user first sees it: tabs, tables, fields and menus.
class ConstructionTest : public QObject {
    Q_OBJECT

private:
    // Searches the window's whole object tree for the name and ends the test program with that
    // name in the message when nothing of type T carries it. Callers therefore use the result
    // without a null check. The data-driven tests call findChild() themselves and use QVERIFY, so
    // that a wrong name fails just its own row.
    template <class T> T* child(MainWindow& window, const char* name)
    {
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so a test does
    // not start from what an earlier window left in the harness.
    void init() { StartupHarness::reset(); }

    void tabsInOrder()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        auto* tabs = child<QTabWidget>(window, "tabWidget");
        QStringList titles;
        // Collecting the titles first lets one comparison cover their number, order and wording.
        // The tab indexes used below count from 0 in this list: 4 is Hours, 6 Courses, 8 Special
        // and 9 Generate.
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        QCOMPARE(titles, QStringList({"Datasets", "Students", "Subjects", "Electives", "Hours",
                                      "Planning", "Courses", "Tags", "Special", "Generate"}));
        // With scroll buttons, a tab bar too narrow for its ten tabs scrolls instead of forcing
        // the window to grow.
        QVERIFY(tabs->usesScrollButtons());
        // Each table sits on its own tab.
        QVERIFY(tabs->widget(4)->isAncestorOf(child<QTableWidget>(window, "hoursTable")));
        QVERIFY(
            tabs->widget(4)->isAncestorOf(child<QTableWidget>(window, "maxCoursesPerLineTable")));
        // The courses table is itself the page of its tab, with no container around it, hence the
        // comparison of pointers.
        QCOMPARE(tabs->widget(6), child<QTableWidget>(window, "coursesTable"));
        QVERIFY(tabs->widget(8)->isAncestorOf(child<QTableWidget>(window, "electionsTable")));
        QVERIFY(tabs->widget(9)->isAncestorOf(child<QTextEdit>(window, "outputEdit")));
        QCOMPARE(window.windowTitle(), QString("Norvak"));
        // The resource is checked first because two icons made from a missing file would both give
        // empty images, and the comparison below would then pass.
        QVERIFY(QFile::exists(":/Norvak.png"));
        // QIcon has no comparison operator, so both icons are rendered at 32 pixels and compared
        // as images.
        QCOMPARE(window.windowIcon().pixmap(32).toImage(),
                 QIcon(":/Norvak.png").pixmap(32).toImage());
    }

    // A row names a table and its exact header texts, line breaks included. A header of one space
    // is a column of its own and counts towards the number of columns, so adding or moving such a
    // spacer in the window needs the same change here.
    void tableHeaders_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("datasets") << "datasetsTable"
                                  << QStringList{"ID", "Import Date", "Import Time", "Year",
                                                 "Comment"};
        QTest::newRow("students") << "studentsTable"
                                  << QStringList{"ID",  "Last Name", "First Name",       "Birthday",
                                                 "Sex", " ",         "Not Together With"};
        QTest::newRow("subjects") << "subjectsTable"
                                  << QStringList{"ID",
                                                 "Subject",
                                                 "Hours",
                                                 " ",
                                                 "Max per Line",
                                                 "Allocate\nTwo\nLines",
                                                 "Force\nDesires",
                                                 " ",
                                                 "Hidden\nin\nElectives"};
        // The constructor's refresh gives the matrix its student columns.
        QTest::newRow("electives")
            << "electivesTable" << QStringList{"ID",  "Last Name", "First Name", "Birthday",
                                               "Sex", "Electives", "Lines"};
        QTest::newRow("hours") << "hoursTable"
                               << QStringList{"ID",
                                              "Hours",
                                              "Place\nInto",
                                              " ",
                                              "Min\nLines",
                                              "Max\nLines",
                                              " ",
                                              "Max\nSubject\nConflicts",
                                              "Max\nCourse\nConflicts",
                                              " ",
                                              "Min\nStudents\n(Absolute)",
                                              "Max\nStudents\n(Absolute)",
                                              "Max\nLower\nThan Average",
                                              "Max\nHigher\nThan Average",
                                              " ",
                                              "Prefix",
                                              "Suffix",
                                              " ",
                                              "Export\n(Orvo)",
                                              "Export\n(Kurs42)"};
        QStringList lines{"ID", "Hours", " "};
        for (int line = 1; line <= 25; ++line)
            lines << QString("Max\nCourses\nin Line %1").arg(line);
        QTest::newRow("max courses per line") << "maxCoursesPerLineTable" << lines;
        QTest::newRow("planning") << "planningTable"
                                  << QStringList{"ID",
                                                 "Subject",
                                                 "Hours",
                                                 "Electives",
                                                 " ",
                                                 "Courses\n(target)",
                                                 "Average\n(target)",
                                                 " ",
                                                 "Courses\n(actual)",
                                                 "Average\n(actual)",
                                                 " ",
                                                 "Min\nStudents\n(Absolute)",
                                                 "Max\nStudents\n(Absolute)",
                                                 "Max\nLower\nThan Average",
                                                 "Max\nHigher\nThan Average"};
        QTest::newRow("courses") << "coursesTable"
                                 << QStringList{"ID",
                                                "Subject",
                                                "Hours",
                                                "Course",
                                                "Teacher",
                                                "Room",
                                                " ",
                                                "Min\nStudents\n(Absolute)",
                                                "Max\nStudents\n(Absolute)",
                                                " ",
                                                "Same\nLine",
                                                "Fixed\nLine\n(Relative)",
                                                "Fixed\n2nd Line\n(Relative)"};
        QTest::newRow("tags") << "tagsTable" << QStringList{"ID", "Tag", "Force Desires"};
        QTest::newRow("elections")
            << "electionsTable"
            << QStringList{"ID",      "Last Name", "First Name", "Birthday",       " ",
                           "Subject", "Hours",     "Tag",        "Desired\nCourse"};
    }

    void tableHeaders()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, headers);
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        auto* widget = window.findChild<QTableWidget*>(table);
        QVERIFY(widget);
        // Comparing the counts first reports a missing or extra column as such. The loop below
        // needs a header item to be set for each column, since horizontalHeaderItem() gives null
        // for a column without one.
        QCOMPARE(widget->columnCount(), headers.size());
        QStringList shown;
        for (int column = 0; column < widget->columnCount(); ++column)
            shown << widget->horizontalHeaderItem(column)->text();
        QCOMPARE(shown, headers);
        QCOMPARE(widget->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Both sides are booleans: row selection is required of the datasets table and ruled out
        // for the others. In the datasets table a selected row stands for the dataset to switch
        // to.
        QCOMPARE(widget->selectionBehavior() == QAbstractItemView::SelectRows,
                 table == "datasetsTable");
    }

    void cellsAreNeverEditedInPlace()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        // A widget has to be visible to take the keyboard focus, so this test shows the window.
        window.show();
        auto* table = child<QTableWidget>(window, "tagsTable");
        // The row goes straight into the widget, without a tag in the database, since the test is
        // about the view's reaction to keys.
        table->setRowCount(1);
        table->setItem(0, 1, new QTableWidgetItem("Sport"));
        // Typing and F2 both act on the current cell, so it has to be the one whose text is
        // checked.
        table->setCurrentCell(0, 1);
        table->setFocus();
        QTest::keyClicks(table, "xyz");
        QTest::keyClick(table, Qt::Key_F2);
        QCOMPARE(table->item(0, 1)->text(), QString("Sport"));
        // An editor that was opened but not committed would leave the cell's text unchanged.
        // Searching the table for a line edit catches that case, which the text comparison cannot.
        QVERIFY(!table->findChild<QLineEdit*>());
    }

    // The last column holds the whole displayed text. QSpinBox can show a special text in place of
    // its minimum, which is why the two boxes standing at 0 expect "Unlimited" and "No Benchmark",
    // while a box above its minimum, such as 25 in the range 1 to 999, expects its prefix and the
    // number.
    void spinBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("shown");
        QTest::newRow("subject hours") << "subjectHoursSpinBox" << 1 << 99 << 1 << 1 << "1";
        QTest::newRow("max same subjects")
            << "maxSameSubjectsSpinBox" << 0 << 99 << 0 << 1 << "Unlimited";
        QTest::newRow("target max average")
            << "targetMaxAverageSpinBox" << 1 << 999 << 25 << 1 << "Target max average: 25";
        QTest::newRow("restart time limit") << "restartTimeLimitSpinBox" << 1 << 9999 << 5 << 1
                                            << "Restart timelimit in minutes: 5";
        QTest::newRow("benchmark") << "benchmarkSpinBox" << 0 << 100 << 0 << 10 << "No Benchmark";
    }

    void spinBoxes()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, step);
        QFETCH(QString, shown);
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        auto* spinBox = window.findChild<QSpinBox*>(name);
        QVERIFY(spinBox);
        QCOMPARE(spinBox->minimum(), minimum);
        QCOMPARE(spinBox->maximum(), maximum);
        QCOMPARE(spinBox->value(), value);
        QCOMPARE(spinBox->singleStep(), step);
        // text() includes the prefix, unlike cleanText(), so the caption inside the box is checked
        // too.
        QCOMPARE(spinBox->text(), shown);
    }

    void specialTextsGiveWayToPrefixedValues()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        auto* maxSame = child<QSpinBox>(window, "maxSameSubjectsSpinBox");
        maxSame->setValue(3);
        QCOMPARE(maxSame->text(), QString("Maximum of Same Subjects in a Line: 3"));
        auto* benchmark = child<QSpinBox>(window, "benchmarkSpinBox");
        // One step instead of setValue() ties this to the step of 10: from 0 the box goes to 10,
        // leaves its minimum and shows the prefix with the number.
        benchmark->stepUp();
        QCOMPARE(benchmark->value(), 10);
        QCOMPARE(benchmark->text(), QString("Benchmark: 10"));
    }

    void fieldsStartWithTheirTexts()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        // These fields carry their captions as real text, so reading an untouched field gives
        // "Last Name" and not an empty string. The placeholder has to be empty because a caption
        // moved there would look much the same on screen.
        const QList<QPair<const char*, QString>> edits{
            {"lastNameEdit", "Last Name"}, {"firstNameEdit", "First Name"},
            {"birthdayEdit", "Birthday"},  {"sexEdit", "Sex"},
            {"subjectEdit", "Subject"},    {"tagEdit", "Tag"}};
        for (const auto& [name, text] : edits) {
            QLineEdit* edit = child<QLineEdit>(window, name);
            QCOMPARE(edit->text(), text);
            QVERIFY(edit->placeholderText().isEmpty());
        }
        auto* seed = child<QLineEdit>(window, "seedEdit");
        // The mask asks for ten digits of which the first is not 0, so a complete seed lies
        // between 1000000000 and 9999999999.
        QCOMPARE(seed->inputMask(), QString("D999999999"));
        const QList<QPair<const char*, QString>> boxes{
            {"careTeachersCheckBox", "Care about Teachers"},
            {"careRoomsCheckBox", "Care about Rooms"},
            {"careDesiredCoursesCheckBox", "Care about Desired Courses"}};
        for (const auto& [name, text] : boxes) {
            QCheckBox* box = child<QCheckBox>(window, name);
            QCOMPARE(box->text(), text);
            QVERIFY(!box->isChecked());
        }
        // The constructor's refresh has already summed the (missing) hours.
        QCOMPARE(child<QLabel>(window, "hoursSumLabel")->text(),
                 QString(" = 0     :     Export (Kurs42)  = 0"));
    }

    void outputCannotBeSelected()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        auto* output = child<QTextEdit>(window, "outputEdit");
        // Read-only alone would still let the user select text with the mouse, so the interaction
        // flags are checked as well. QTextEdit::setReadOnly() sets these flags itself, which makes
        // the order of the two settings matter in the window.
        QVERIFY(output->isReadOnly());
        QCOMPARE(output->textInteractionFlags(), Qt::NoTextInteraction);
    }

    void buttonsOfEveryTab()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        const QList<QPair<const char*, QString>> buttons{
            {"newDatasetButton", "New Dataset"},
            {"importNorvakButton", "Import Norvak"},
            {"importOrvoButton", "Import Orvo custom csv"},
            {"importKurs42Button", "Import Kurs42"},
            {"importLuPOButton", "Import LuPO / SchILD"},
            {"importUntisButton", "Import Untis"},
            {"duplicateButton", "Duplicate"},
            {"addStudentButton", "Add Student"},
            {"addSubjectButton", "Add Subject"},
            {"hideAllSubjectsButton", "Hide All Subjects"},
            {"showAllSubjectsButton", "Show All Subjects"},
            {"showHiddenSubjectsButton",
             "There are hidden subjects. Click here to show all subjects."},
            {"specialShowHiddenSubjectsButton",
             "There are hidden subjects. Click here to show all subjects."},
            {"createCoursesButton", "Create Courses"},
            {"deleteCoursesButton", "Delete Courses"},
            {"addTagButton", "Add Tag"},
            {"generateButton", "Generate"}};
        for (const auto& [name, text] : buttons)
            QCOMPARE(child<QPushButton>(window, name)->text(), text);
        for (const char* name : {"showHiddenSubjectsButton", "specialShowHiddenSubjectsButton"}) {
            QPushButton* button = child<QPushButton>(window, name);
            QCOMPARE(button->styleSheet(), QString("color: red;"));
            // isHidden() asks whether the button itself was hidden. isVisible() would be no use
            // here, as it is false for everything in a window that has not been shown.
            QVERIFY(button->isHidden());
        }
    }

    // Every button and action of the window does its work.
    void everyButtonAndActionIsEnabled()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        // A widget also counts as disabled when one of its parents is, so this covers the pages
        // around the buttons too. The two reminder buttons are hidden at this point but still have
        // to be enabled. QVERIFY2 puts the object name into the failure message.
        for (const char* name :
             {"newDatasetButton", "importNorvakButton", "importOrvoButton", "importKurs42Button",
              "importLuPOButton", "importUntisButton", "duplicateButton", "generateButton",
              "addStudentButton", "addSubjectButton", "addTagButton", "hideAllSubjectsButton",
              "showAllSubjectsButton", "showHiddenSubjectsButton",
              "specialShowHiddenSubjectsButton", "createCoursesButton", "deleteCoursesButton"})
            QVERIFY2(child<QPushButton>(window, name)->isEnabled(), name);
        for (const char* name :
             {"languageAction",         "guiColorsAction",       "proxyAction",
              "databaseAction",         "updateSeedAction",      "exitAction",
              "exampleGeneratorAction", "aboutAction",           "aboutQtAction",
              "manualAction",           "licenceAction",         "dataPrivacyAction",
              "translatorsAction",      "clearSettingsAction",   "reindexAction",
              "vacuumAction",           "exportDirectoryAction", "exportNorvakCsvAction",
              "exportNorvakTextAction", "exportOrvoAction",      "exportKurs42Action"})
            QVERIFY2(child<QAction>(window, name)->isEnabled(), name);
    }

    void spinBoxChangesRefreshTheTables()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        auto* reminder = child<QPushButton>(window, "showHiddenSubjectsButton");
        // Changing the set does not touch the button by itself. The button follows at the next
        // refresh, which makes it a witness that one took place.
        window.hiddenSubjects.insert("Art");
        // The new value has to differ from the starting 25, because a spin box does not report a
        // change for the value it already has. The same goes for 2 against the starting 0 below.
        child<QSpinBox>(window, "targetMaxAverageSpinBox")->setValue(26);
        QVERIFY(!reminder->isHidden());
        window.hiddenSubjects.clear();
        child<QSpinBox>(window, "maxSameSubjectsSpinBox")->setValue(2);
        QVERIFY(reminder->isHidden());
    }

    // A dataset without a year name whose name cannot be stored makes every
    // refresh ask for it again: the questions count the refreshes.
    void constructionRefreshesOnceAndEachSpinBoxChangeOnceMore()
    {
        DatabaseFixture database;
        DatasetBuilder unnamed(1, "");
        // Set up once the dataset exists, this blocks updates of the index. A name for the dataset
        // can then not be saved, so the next refresh finds it still missing.
        DatabaseFixture::refuse("keepIndex", "UPDATE", "indexTableOfContent", "index is read-only");
        SettingsRecords settings;
        ScriptedDialogs dialogs;
        // One refresh takes two answers here: Cancel for the year-name question and OK for the
        // message after it. They have to be queued beforehand, because the dialogs run inside the
        // constructor or setValue() call that causes the refresh.
        const auto answerRefresh = [&dialogs] {
            dialogs.then(ScriptedDialogs::cancel()).then(ScriptedDialogs::click("OK"));
        };
        // Counts the prompts titled "Year Name" since the test began, so the messages answered
        // with OK do not add to the number.
        const auto refreshes = [&dialogs] {
            int count = 0;
            for (const Prompt& prompt : dialogs.prompts())
                count += prompt.title == "Year Name";
            return count;
        };
        // Queued before the window exists, as its constructor already refreshes.
        answerRefresh();
        MainWindow window;
        QCOMPARE(refreshes(), 1);
        QCOMPARE(window.currentDataset, 1);
        answerRefresh();
        child<QSpinBox>(window, "targetMaxAverageSpinBox")->setValue(30);
        QCOMPARE(refreshes(), 2);
        answerRefresh();
        child<QSpinBox>(window, "maxSameSubjectsSpinBox")->setValue(4);
        QCOMPARE(refreshes(), 3);
        // Nothing else is connected to a refresh.
        child<QSpinBox>(window, "subjectHoursSpinBox")->setValue(3);
        // The spin box values differ from the starting 1, 5 and 0, and the check mark from
        // unchecked, so these widgets do report a change. The total of 3 afterwards shows that no
        // refresh came of it.
        child<QSpinBox>(window, "restartTimeLimitSpinBox")->setValue(7);
        child<QSpinBox>(window, "benchmarkSpinBox")->setValue(20);
        child<QLineEdit>(window, "seedEdit")->setText("42");
        child<QCheckBox>(window, "careRoomsCheckBox")->setChecked(true);
        QCOMPARE(refreshes(), 3);
    }

    void menus()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        QStringList titles;
        for (QAction* action : window.menuBar()->actions())
            titles << action->text();
        // Menu titles are compared character by character, with the ampersands that mark the
        // keyboard mnemonics, so a caption changed in the window has to be changed here too.
        QCOMPARE(titles, QStringList({"&Settings", "Expamples", "Export", "&Help"}));

        // Lists a menu's entries in order and writes "-" for a separator, so that the grouping of
        // the entries is checked along with their texts.
        const auto entries = [&](const char* name) {
            QStringList texts;
            for (QAction* action : child<QMenu>(window, name)->actions())
                texts << (action->isSeparator() ? QString("-") : action->text());
            return texts;
        };
        QCOMPARE(entries("settingsMenu"),
                 QStringList({"&Language", "GUI Colors", "Proxy", "Database", "-", "Update Seed",
                              "-", "E&xit"}));
        QCOMPARE(entries("examplesMenu"), QStringList({"Example Generator"}));
        QCOMPARE(entries("exportMenu"),
                 QStringList({"Select Export Directory", "-", "Export Norvak (csv)",
                              "Export Norvak (txt)", "Export Orvo", "Export Kurs42"}));
        QCOMPARE(
            entries("helpMenu"),
            QStringList({"&About", "About &Qt", "Manual", "Licence", "Data Privacy", "Translators",
                         "-", "Clear Settings", "Reindex Database", "Vacuum Database"}));
    }

    void shortcuts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("checkable");
        // An empty key sequence equals the one an action has when no shortcut was set, so these
        // rows also prove that none was added.
        const QKeySequence none;
        QTest::newRow("language") << "languageAction" << QKeySequence("Ctrl+L") << false;
        QTest::newRow("exit") << "exitAction" << QKeySequence("Ctrl+X") << false;
        QTest::newRow("about") << "aboutAction" << QKeySequence("Ctrl+A") << false;
        QTest::newRow("about Qt") << "aboutQtAction" << QKeySequence("Ctrl+Q") << false;
        QTest::newRow("update seed") << "updateSeedAction" << none << true;
        QTest::newRow("csv") << "exportNorvakCsvAction" << none << true;
        QTest::newRow("txt") << "exportNorvakTextAction" << none << true;
        QTest::newRow("Orvo") << "exportOrvoAction" << none << true;
        QTest::newRow("Kurs42") << "exportKurs42Action" << none << true;
        QTest::newRow("directory") << "exportDirectoryAction" << none << false;
        QTest::newRow("colors") << "guiColorsAction" << none << false;
        QTest::newRow("vacuum") << "vacuumAction" << none << false;
    }

    void shortcuts()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, checkable);
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        auto* item = window.findChild<QAction*>(action);
        QVERIFY(item);
        QCOMPARE(item->shortcut(), shortcut);
        QCOMPARE(item->isCheckable(), checkable);
        // The window itself has to own the action, not the menu that lists it. A direct parent
        // comparison is needed because findChild() would also find the action deeper in the tree.
        QCOMPARE(item->parent(), &window);
    }
};

// The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included after it in this same file.
NORVAK_TEST_MAIN(ConstructionTest)
#include "tst_construction.moc"
