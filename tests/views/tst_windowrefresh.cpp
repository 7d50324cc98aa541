#include "mainwindow/MainWindow.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/SqlRows.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QSpinBox>
#include <QTableWidget>

// The rebuild of the tables as the main window starts it.
class WindowRefreshTest : public QObject {
    Q_OBJECT

    static QTableWidget* table(MainWindow& window, const char* name)
    {
        return window.findChild<QTableWidget*>(name);
    }

private slots:
    void init() { StartupHarness::reset(); }

    // After a run the seven tables sort by their headers; the datasets and
    // both hours tables never do.
    void onlyTheSevenTablesSortAfterARun()
    {
        DatabaseFixture database;
        DatasetBuilder dataset(1, "Q1");
        SettingsRecords settings;
        MainWindow window;
        for (const char* name : {"studentsTable", "coursesTable", "electivesTable", "subjectsTable",
                                 "planningTable", "tagsTable", "electionsTable"})
            QVERIFY2(table(window, name)->isSortingEnabled(), name);
        for (const char* name : {"datasetsTable", "hoursTable", "maxCoursesPerLineTable"})
            QVERIFY2(!table(window, name)->isSortingEnabled(), name);
    }

    // The spin boxes' new value is no part of the run: whatever it is, the
    // refresh inserts every kind of missing row, one kind per run.
    void spinBoxValueIsNoRerunDepth_data()
    {
        QTest::addColumn<QString>("spinBox");
        QTest::addColumn<int>("value");
        QTest::newRow("target max average") << "targetMaxAverageSpinBox" << 26;
        QTest::newRow("maximum of same subjects") << "maxSameSubjectsSpinBox" << 3;
    }

    void spinBoxValueIsNoRerunDepth()
    {
        QFETCH(QString, spinBox);
        QFETCH(int, value);
        DatabaseFixture database;
        DatasetBuilder dataset(1, "Q1");
        SettingsRecords settings;
        MainWindow window;
        dataset.subject({.subject = "Math", .hours = 5});
        dataset.student({"Lang", "Eva", "2009-01-02", "f"});
        dataset.election({"Lang", "Eva", "2009-01-02", "Math", 5, "Choir", ""});
        window.findChild<QSpinBox*>(spinBox)->setValue(value);
        QCOMPARE(SqlRows::column("SELECT hours FROM table_1_hours"), QStringList({"5"}));
        QCOMPARE(SqlRows::column("SELECT hours FROM table_1_hours_max_courses_per_line"),
                 QStringList({"5"}));
        QCOMPARE(SqlRows::column("SELECT tag FROM table_1_tags"), QStringList({"Choir"}));
        QCOMPARE(table(window, "hoursTable")->rowCount(), 1);
        QCOMPARE(table(window, "maxCoursesPerLineTable")->rowCount(), 1);
        QCOMPARE(table(window, "tagsTable")->rowCount(), 1);
        QVERIFY(table(window, "tagsTable")->isSortingEnabled());
    }
};

NORVAK_TEST_MAIN(WindowRefreshTest)
#include "tst_windowrefresh.moc"
