// Create Courses and Delete Courses on the Planning tab, through the real
// window: the targets as the tab shows them, the statements in one
// transaction under the progress dialog, Abort, and the summary.
#include "EditorWindow.h"
#include "mainwindow/TableColumns.h"
#include "seams/Progress.h"
#include "support/DatasetBuilder.h"
#include "support/PrivateMariadbServer.h"
#include "support/ProgressWatch.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QProgressDialog>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QWindow>

namespace {

QString refusedLine()
{
    return "SQL-Error: refused" + DatabaseFixture::refusalSuffix() + "\n";
}

// Hours 3 named with prefix "G" and suffix "-"; Math with as many electives
// as students, and the courses given (subject|name).
void buildDataset(int mathStudents, const QStringList& courses)
{
    DatasetBuilder dataset(1, "Q1");
    HoursRow three{3};
    three.prefix = "G";
    three.suffix = "-";
    dataset.hours(three).maxCoursesPerLine(3).subject({"Math", 3}).subject({"Bio", 3});
    for (int i = 0; i < mathStudents; ++i)
        dataset.studentWithElections({"S" + QString::number(i), "A", "", ""}, {{"Math", 3}});
    for (const QString& course : courses)
        dataset.course({course.section('|', 0, 0), course.section('|', 1), "", 3});
}

// The target the Planning tab computes: one course per elective.
void oneCoursePerElective(MainWindow& window)
{
    child<QSpinBox>(window, "targetMaxAverageSpinBox")->setValue(1);
}

QStringList courseNames()
{
    return SqlRows::column("SELECT course FROM table_1_courses ORDER BY id");
}

QString insertOf(const QString& subject, const QString& course)
{
    return "INSERT INTO table_1_courses (subject, course, teacher, hours, room, tag, minStudents, "
           "maxStudents, minStudentsInternal, maxStudentsInternal, sameStartingTime, fixedLine, "
           "fixedLine2) VALUES ('" +
           subject + "', '" + course + "', '', 3, '', '', -1, -1, -1, -1, -1, 0, 0); ";
}

// A left click as the window system delivers it, so that a window blocked
// by a modal one ignores it.
void clickThroughWindow(QWidget* widget)
{
    QWindow* window = widget->window()->windowHandle();
    QVERIFY(window);
    QTest::mouseClick(window, Qt::LeftButton, {},
                      widget->mapTo(widget->window(), widget->rect().center()));
}

// Sets the target of the planning row of an id, as the planning editor does.
void setTarget(EditorWindow& w, int subjectId, const QString& target)
{
    w.table("planningTable")
        ->item(w.rowOf("planningTable", subjectId), PlanningColumn::TargetCourses)
        ->setText(target);
}

} // namespace

class CourseCreationTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    // With courses numbered 1 and 3, a target of 4 adds 2 and 4, named with
    // the prefix and suffix of their hours.
    void missingNumbersAreAdded()
    {
        EditorWindow w;
        buildDataset(4, {"Math|GMath-1", "Math|GMath-3"});
        MainWindow& window = w.open();
        oneCoursePerElective(window);
        QCOMPARE(w.text("planningTable", 1, PlanningColumn::TargetCourses), QString("4"));
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        ProgressWatch progress;
        w.click("createCoursesButton");
        QCOMPARE(titles(dialogs), QStringList{"Norvak"});
        QCOMPARE(texts(dialogs), QStringList{"2 courses added and 0 courses deleted."});
        QCOMPARE(progress.dialogs().size(), 1);
        QCOMPARE(progress.dialogs()[0].title, QString("Updating Courses..."));
        QCOMPARE(progress.dialogs()[0].label, QString("Please wait..."));
        QCOMPARE(progress.dialogs()[0].cancelText, QString("Abort"));
        QCOMPARE(progress.dialogs()[0].maximum, 2);
        QCOMPARE(
            SqlRows::query("SELECT subject, course, teacher, hours, room, tag, minStudents, "
                           "maxStudents, minStudentsInternal, maxStudentsInternal, "
                           "sameStartingTime, fixedLine, fixedLine2 FROM table_1_courses "
                           "WHERE id > 2 ORDER BY id"),
            QList<QStringList>(
                {{"Math", "GMath-2", "", "3", "", "", "-1", "-1", "-1", "-1", "-1", "0", "0"},
                 {"Math", "GMath-4", "", "3", "", "", "-1", "-1", "-1", "-1", "-1", "0", "0"}}));
        // The tables were rebuilt before the summary.
        QCOMPARE(w.table("coursesTable")->rowCount(), 4);
        QCOMPARE(w.text("planningTable", 1, PlanningColumn::ActualCourses), QString("4"));
    }

    // The taken names span every course of the dataset.
    void anotherSubjectsNameIsSkipped()
    {
        EditorWindow w;
        buildDataset(2, {"Bio|GMath-1"});
        MainWindow& window = w.open();
        oneCoursePerElective(window);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        w.click("createCoursesButton");
        // Bio, without electives, loses its course, whose name stays taken.
        QCOMPARE(texts(dialogs), QStringList{"2 courses added and 1 courses deleted."});
        QCOMPARE(courseNames(), QStringList({"GMath-2", "GMath-3"}));
    }

    // The surplus courses are the lowest rows as shown, whatever the column
    // the table is sorted by.
    void lowerTargetDeletesTheLowestRowsShown()
    {
        EditorWindow w;
        buildDataset(1, {"Math|M3", "Math|M1", "Bio|B1", "Math|M2"});
        w.open();
        QCOMPARE(w.text("planningTable", 1, PlanningColumn::TargetCourses), QString("1"));
        setTarget(w, 2, "1");
        w.table("coursesTable")
            ->sortByColumn(CoursesColumn::Course, Qt::AscendingOrder); // B1 M1 M2 M3
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        w.click("createCoursesButton");
        QCOMPARE(texts(dialogs), QStringList{"0 courses added and 2 courses deleted."});
        QCOMPARE(courseNames(), QStringList({"M1", "B1"}));
    }

    // Two planning rows of one subject and hours: a course is queued and
    // counted once; a target without a number counts as 0.
    void targetsAsTheCellsShowThem_data()
    {
        QTest::addColumn<QString>("firstTarget");
        QTest::addColumn<QString>("secondTarget");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("two rows, one course to go each")
            << "2"
            << "2"
            << "0 courses added and 2 courses deleted." << QStringList{"M1"};
        QTest::newRow("two rows adding")
            << "4"
            << "5"
            << "3 courses added and 0 courses deleted."
            << QStringList{"M1", "M2", "M3", "GMath-1", "GMath-2", "GMath-3"};
        QTest::newRow("a target without a number")
            << "many"
            << "3"
            << "0 courses added and 3 courses deleted." << QStringList{};
    }

    void targetsAsTheCellsShowThem()
    {
        QFETCH(QString, firstTarget);
        QFETCH(QString, secondTarget);
        QFETCH(QString, summary);
        QFETCH(QStringList, left);
        EditorWindow w;
        buildDataset(0, {"Math|M1", "Math|M2", "Math|M3"});
        DatasetBuilder::reopen(1).subject({"Math", 3}); // subject id 3
        w.open();
        setTarget(w, 1, firstTarget);
        setTarget(w, 3, secondTarget);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        w.click("createCoursesButton");
        QCOMPARE(texts(dialogs), QStringList{summary});
        QCOMPARE(courseNames(), left);
    }

    // A planning row whose hours, or a surplus course whose ID, is no whole
    // number gets no statement: one warning names each such value before the
    // others run.
    void rowsWithoutANumberAreNamed_data()
    {
        QTest::addColumn<QString>("hoursText");
        QTest::addColumn<QString>("idText");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("planning hours")
            << "3 hours" << QString() << "3 hours is not a whole number. Its row was left alone."
            << "0 courses added and 1 courses deleted." << QStringList{"M1", "M2"};
        QTest::newRow("course ID")
            << QString() << "2; DELETE"
            << "2; DELETE is not a whole number. Its row was left alone."
            << "1 courses added and 1 courses deleted." << QStringList{"M1", "M3", "GArt-1"};
    }

    void rowsWithoutANumberAreNamed()
    {
        QFETCH(QString, hoursText);
        QFETCH(QString, idText);
        QFETCH(QString, warning);
        QFETCH(QString, summary);
        QFETCH(QStringList, left);
        EditorWindow w;
        buildDataset(0, {"Math|M1", "Math|M2", "Math|M3"});
        DatasetBuilder::reopen(1).subject({"Art", 3}); // subject id 3
        w.open();
        QTableWidget* planning = w.table("planningTable");
        QTableWidget* courses = w.table("coursesTable");
        setTarget(w, 1, "2");     // Math: one surplus course
        setTarget(w, 3, "1");     // Art: one course to add
        if (!hoursText.isEmpty()) // Art's hours
            planning->item(w.rowOf("planningTable", 3), PlanningColumn::Hours)->setText(hoursText);
        if (!idText.isEmpty()) // the lowest Math course, M3
            courses->item(w.rowOf("coursesTable", 3), CoursesColumn::Id)->setText(idText);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK")).then(ScriptedDialogs::click("OK"));
        w.click("createCoursesButton");
        QCOMPARE(titles(dialogs), QStringList({"Norvak", "Norvak"}));
        QCOMPARE(texts(dialogs), QStringList({warning, summary}));
        QCOMPARE(courseNames(), left);
    }

    // A refused INSERT is shown at once; the others are kept and the summary
    // counts it.
    void failingStatementIsShownAndTheRunGoesOn()
    {
        EditorWindow w;
        buildDataset(3, {});
        MainWindow& window = w.open();
        oneCoursePerElective(window);
        DatabaseFixture::refuse("refuse", "INSERT", "table_1_courses", "refused",
                                "NEW.course = 'GMath-2'");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK")).then(ScriptedDialogs::click("OK"));
        w.click("createCoursesButton");
        QCOMPARE(titles(dialogs), QStringList({"Norvak", "Norvak"}));
        QCOMPARE(texts(dialogs), QStringList({refusedLine() + insertOf("Math", "GMath-2") + "\n\n",
                                              "3 courses added and 0 courses deleted."}));
        QCOMPARE(courseNames(), QStringList({"GMath-1", "GMath-3"}));
    }

    // Every INSERT refused: the first is shown, the others only counted in
    // the summary, and the run still ends with it.
    void manyFailuresGiveOneBoxAndACount()
    {
        EditorWindow w;
        buildDataset(40, {});
        MainWindow& window = w.open();
        oneCoursePerElective(window);
        DatabaseFixture::refuse("refuse", "INSERT", "table_1_courses", "refused");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK")).then(ScriptedDialogs::click("OK"));
        w.click("createCoursesButton");
        QCOMPARE(titles(dialogs), QStringList({"Norvak", "Norvak"}));
        QCOMPARE(texts(dialogs), QStringList({refusedLine() + insertOf("Math", "GMath-1") + "\n\n",
                                              "40 courses added and 0 courses deleted.\n"
                                              "Failed statements: 40"}));
        QCOMPARE(courseNames(), QStringList());
    }

    // The server dies during the run, on a server of the test's own: one
    // message, no summary, and after the restart no course was made.
    void killedServerChangesNothing()
    {
        if (!DatabaseFixture::onMariadb())
            QSKIP("a server that dies");
        PrivateMariadbServer server;
        QVERIFY(server.isRunning());
        EditorWindow w;
        buildDataset(10, {});
        MainWindow& window = w.open();
        oneCoursePerElective(window);
        Progress::setObserver([&](QProgressDialog& dialog) {
            if (dialog.windowTitle() == "Updating Courses..." && dialog.value() == 3)
                server.kill();
        });
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        w.click("createCoursesButton");
        Progress::setObserver({});
        QCOMPARE(titles(dialogs), QStringList{"Norvak"});
        const QString text = dialogs.lastPrompt().text;
        QVERIFY2(text.startsWith("Nothing was changed.\n\nSQL-Error: ") &&
                     text.endsWith("The connection to the database was lost. Please restart "
                                   "Norvak to connect to it again.\n\n"),
                 qPrintable(text));
        QVERIFY(server.restart(w.database.serverDatabase()));
        QCOMPARE(courseNames(), QStringList());
    }

    // Abort takes the whole run back, ends the transaction, and neither
    // rebuilds nor sums up.
    void abortLeavesTheDatabaseAsBefore()
    {
        EditorWindow w;
        buildDataset(2, {"Bio|B1", "Bio|B2"});
        MainWindow& window = w.open();
        oneCoursePerElective(window);
        setTarget(w, 2, "0");
        const QStringList before = SqlRows::dump(1);
        DatabaseFixture::exec("UPDATE indexTableOfContent SET comment = 'changed'");
        ScriptedDialogs dialogs;
        ProgressWatch progress(1);
        w.click("createCoursesButton");
        QVERIFY(dialogs.prompts().isEmpty());
        QCOMPARE(progress.dialogs().size(), 1);
        QCOMPARE(progress.dialogs()[0].maximum, 4);
        QCOMPARE(progress.dialogs()[0].values, QList<int>({1, 4}));
        QCOMPARE(SqlRows::dump(1), before);
        QSqlQuery begin;
        QVERIFY2(begin.exec("BEGIN"), "a transaction is still open");
        DatabaseFixture::exec("ROLLBACK");
        QCOMPARE(w.table("datasetsTable")->item(0, DatasetsColumn::Comment)->text(), QString());
    }

    // A commit that the file refuses (another connection is reading it)
    // leaves the database as it was, says why, and sums nothing up.
    void failedCommitKeepsNothing()
    {
        SQLITE_ONLY("a reader holding the lock of the database file");
        DatabaseFixture database(DatabaseFixture::Storage::File);
        {
            QSqlDatabase db = database.database();
            db.close();
            db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=50"); // fail fast on the lock
            QVERIFY(db.open());
        }
        buildDataset(2, {"Bio|B1"});
        SettingsRecords settings;
        MainWindow window;
        child<QSpinBox>(window, "targetMaxAverageSpinBox")->setValue(1);
        const QStringList before = SqlRows::dump(1);
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(database.filePath());
            QVERIFY(other.open());
            QSqlQuery read(other);
            QVERIFY(read.exec("BEGIN"));
            QVERIFY(read.exec("SELECT COUNT(*) FROM table_1_courses") && read.next());
            ScriptedDialogs dialogs;
            dialogs.then(ScriptedDialogs::click("OK"));
            child<QPushButton>(window, "createCoursesButton")->click();
            QCOMPARE(titles(dialogs), QStringList{"Norvak"});
            QVERIFY2(dialogs.lastPrompt().text.startsWith("SQL-Error: database is locked"),
                     qPrintable(dialogs.lastPrompt().text));
            QVERIFY(read.exec("COMMIT"));
            other.close();
        }
        QSqlDatabase::removeDatabase("other");
        QCOMPARE(SqlRows::dump(1), before);
        QSqlQuery begin;
        QVERIFY2(begin.exec("BEGIN"), "a transaction is still open");
        DatabaseFixture::exec("ROLLBACK");
    }

    // The progress dialog is window-modal over the main window: a second
    // click on the button while the run goes on starts nothing.
    void secondClickWhileRunningOpensNothing()
    {
        EditorWindow w;
        buildDataset(3, {});
        MainWindow& window = w.open();
        oneCoursePerElective(window);
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(5);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* button = child<QPushButton>(window, "createCoursesButton");
        QSet<Qt::WindowModality> modalities;
        QSet<QWidget*> parents;
        Progress::setObserver([&](QProgressDialog& dialog) {
            modalities << dialog.windowModality();
            parents << dialog.parentWidget();
            clickThroughWindow(button);
        });
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        clickThroughWindow(button);
        Progress::setObserver({});
        QCOMPARE(texts(dialogs), QStringList{"3 courses added and 0 courses deleted."});
        QCOMPARE(modalities, QSet<Qt::WindowModality>({Qt::WindowModal}));
        QCOMPARE(parents, QSet<QWidget*>({&window}));
        QCOMPARE(courseNames(), QStringList({"GMath-1", "GMath-2", "GMath-3"}));
    }

    void targetsMetStillSumUp()
    {
        EditorWindow w;
        buildDataset(1, {"Math|M1"});
        w.open();
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        w.click("createCoursesButton");
        QCOMPARE(texts(dialogs), QStringList{"0 courses added and 0 courses deleted."});
        QCOMPARE(courseNames(), QStringList{"M1"});
    }

    void withoutDataset_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("create") << "createCoursesButton";
        QTest::newRow("delete") << "deleteCoursesButton";
    }

    void withoutDataset()
    {
        QFETCH(QString, button);
        EditorWindow w;
        w.open();
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        ProgressWatch progress;
        w.click(qPrintable(button));
        QCOMPARE(titles(dialogs), QStringList{"Norvak"});
        QCOMPARE(texts(dialogs), QStringList{"No dataset selected."});
        QVERIFY(progress.dialogs().isEmpty());
    }

    void deleteCourses_data()
    {
        QTest::addColumn<int>("answer"); // NoButton: neither Yes nor No
        QTest::addColumn<QStringList>("left");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringList{};
        QTest::newRow("No") << int(QMessageBox::No) << QStringList{"M1", "B1"};
        QTest::newRow("neither") << int(QMessageBox::NoButton) << QStringList{"M1", "B1"};
    }

    void deleteCourses()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        EditorWindow w;
        buildDataset(1, {"Math|M1", "Bio|B1"});
        w.open();
        DatabaseFixture::exec("UPDATE table_1_hours SET prefix = 'Z'");
        ScriptedDialogs dialogs;
        if (answer == QMessageBox::NoButton)
            dialogs.then(ScriptedDialogs::accept()).then(ScriptedDialogs::click("OK"));
        else
            dialogs.then(ScriptedDialogs::clickButton(QMessageBox::StandardButton(answer)));
        w.click("deleteCoursesButton");
        QCOMPARE(dialogs.prompts().first().text, QString("Do you want to delete all courses?"));
        QCOMPARE(dialogs.prompts().first().title, QString("Norvak"));
        if (answer == QMessageBox::NoButton)
            QCOMPARE(dialogs.lastPrompt().text, QString("Critical error. Please report this bug."));
        QCOMPARE(courseNames(), left);
        // Every answer rebuilds the tables.
        QCOMPARE(w.table("coursesTable")->rowCount(), left.size());
        QCOMPARE(w.text("hoursTable", 1, HoursColumn::Prefix), QString("Z"));
    }

    void failingDeleteWarns()
    {
        EditorWindow w;
        buildDataset(1, {"Math|M1"});
        w.open();
        DatabaseFixture::refuse("refuse", "DELETE", "table_1_courses", "refused");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes))
            .then(ScriptedDialogs::click("OK"));
        w.click("deleteCoursesButton");
        QCOMPARE(dialogs.lastPrompt().text, refusedLine() + "DELETE FROM table_1_courses; \n\n");
        QCOMPARE(courseNames(), QStringList{"M1"});
    }
};

NORVAK_TEST_MAIN(CourseCreationTest)
#include "tst_coursecreation.moc"
