/*
 * Plays starts and closes of the main window within one process and compares what the settings
 * store holds with what the window shows. A test puts values into the store where it needs them,
 * builds a Run, which opens a window, acts on it and reads the store again; a second Run stands
 * for the next start. Several tests rest on the same counting: from a fresh store, opening leaves
 * 2 and shows 3, and the close makes the stored value 3.
 */
#include "mainwindow/MainWindow.h"
#include "support/DatabaseFixture.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QAction>
#include <QLineEdit>
#include <limits>

// What the window keeps between starts: the seed counter, the geometry and
// the switches of the menus.
class SettingsTest : public QObject
{
    Q_OBJECT

private:
    static QString seedText(MainWindow& window)
    {
        return window.findChild<QLineEdit*>("seedEdit")->text();
    }
    static QAction* action(MainWindow& window, const char* name)
    {
        return window.findChild<QAction*>(QString::fromLatin1(name));
    }
    // A missing or non-numeric record reads as 0, which no test here expects, so a lost counter
    // cannot pass for a right one.
    static int storedSeed() { return StartupHarness::stored("MainWindow/seed").toInt(); }

    // One start of the program up to the moment the window is closed.
    struct Run {
        // Members are built in this order and destroyed in reverse, so the database and the
        // settings records are there before the window and outlast it.
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        Run() { window.show(); }
    };

private slots:
    // Runs before each test and each data row, so the counts expected below do not depend on what
    // an earlier test stored.
    void init() { StartupHarness::reset(); }

    void seedAdvancesOverThreeStarts()
    {
        {
            Run first;
            QCOMPARE(storedSeed(), 2);
            QCOMPARE(seedText(first.window), QString("3"));
            QVERIFY(first.window.close());
            QCOMPARE(storedSeed(), 3);
        }
        {
            Run second;
            // The stored 3 becomes 4 at this opening and 5 at the close: a full start uses up two
            // numbers.
            QCOMPARE(storedSeed(), 4);
            QCOMPARE(seedText(second.window), QString("5"));
            second.window.close();
            QCOMPARE(storedSeed(), 5);
        }
        Run third;
        QCOMPARE(storedSeed(), 6);
        QCOMPARE(seedText(third.window), QString("7"));
    }

    void seedStaysWhenUpdateSeedIsOff()
    {
        // Both values must be stored before the window exists, because they are meant to be found
        // at its opening.
        StartupHarness::store("MainWindow/updateSeed", false);
        StartupHarness::store("MainWindow/seed", 7);
        Run run;
        QCOMPARE(seedText(run.window), QString("123"));
        QVERIFY(!action(run.window, "updateSeedAction")->isChecked());
        QCOMPARE(storedSeed(), 7);
        // Every close that writes the settings still moves the counter on.
        run.window.close();
        QCOMPARE(storedSeed(), 8);
    }

    void switchingUpdateSeed()
    {
        Run run;
        QAction* update = action(run.window, "updateSeedAction");
        QVERIFY(update->isChecked());
        QCOMPARE(storedSeed(), 2);
        update->trigger();
        QVERIFY(!update->isChecked());
        QCOMPARE(seedText(run.window), QString("123"));
        QCOMPARE(storedSeed(), 2);
        // Switching on takes a new step, 2 to 3, and shows the number after it, 4; switching off
        // had left the counter alone.
        update->trigger();
        QCOMPARE(storedSeed(), 3);
        QCOMPARE(seedText(run.window), QString("4"));
    }

    void seedCounterStaysInRange_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("next");
        // Text and not int, because the number shown is one past the counter: at the counter's
        // top, 2147483647, it is 2147483648, which no longer fits an int.
        QTest::addColumn<QString>("shown");
        const int top = std::numeric_limits<int>::max();
        QTest::newRow("below the top") << QVariant(top - 1) << top << "2147483648";
        QTest::newRow("at the top") << QVariant(top) << 1 << "2";
        QTest::newRow("zero") << QVariant(0) << 1 << "2";
        QTest::newRow("negative") << QVariant(-5) << 1 << "2";
        QTest::newRow("no number") << QVariant("seven") << 1 << "2";
    }

    void seedCounterStaysInRange()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, next);
        QFETCH(QString, shown);
        StartupHarness::store("MainWindow/seed", stored);
        Run run;
        QCOMPARE(storedSeed(), next);
        QCOMPARE(seedText(run.window), shown);
    }

    // With the seed update off, opening leaves the counter at the top, so the step under test is
    // the one made by the close: it goes to 1 instead of overflowing.
    void closeAtTheTopStartsTheCounterAgain()
    {
        StartupHarness::store("MainWindow/updateSeed", false);
        StartupHarness::store("MainWindow/seed", std::numeric_limits<int>::max());
        Run run;
        run.window.close();
        QCOMPARE(storedSeed(), 1);
    }

    void geometryRoundTrip()
    {
        QRect placed;
        {
            Run first;
            first.window.setGeometry(120, 140, 700, 500);
            // Read back instead of repeating the numbers, since the window may not take exactly
            // the geometry asked for.
            placed = first.window.geometry();
            first.window.close();
            QVERIFY(!StartupHarness::stored("MainWindow/geometry").toByteArray().isEmpty());
        }
        Run second;
        QCOMPARE(second.window.geometry(), placed);
    }

    void exportSwitchesRoundTrip()
    {
        {
            Run first;
            for (const char* name : {"exportNorvakCsvAction", "exportNorvakTextAction",
                                     "exportOrvoAction", "exportKurs42Action"})
                QVERIFY2(action(first.window, name)->isChecked(), name);
            action(first.window, "exportOrvoAction")->trigger();
            action(first.window, "exportKurs42Action")->trigger();
            // Leaves through the exit action and not close(), so the test also shows that this way
            // out writes the switches.
            action(first.window, "exitAction")->trigger();
            QVERIFY(!first.window.isVisible());
        }
        QCOMPARE(StartupHarness::stored("Export/Orvo"), QVariant(false));
        Run second;
        QVERIFY(action(second.window, "exportNorvakCsvAction")->isChecked());
        QVERIFY(action(second.window, "exportNorvakTextAction")->isChecked());
        QVERIFY(!action(second.window, "exportOrvoAction")->isChecked());
        QVERIFY(!action(second.window, "exportKurs42Action")->isChecked());
    }

    void clearedSettingsAreNotWrittenOnClose()
    {
        Run run;
        run.window.writeSettingsOnClose = false;
        // Both changes would leave records after an ordinary close; that none turns up shows that
        // the close wrote nothing. The seed likewise stays at the 2 set by opening.
        action(run.window, "exportOrvoAction")->trigger();
        run.window.setGeometry(100, 100, 650, 450);
        QVERIFY(run.window.close());
        QVERIFY(!run.window.isVisible());
        QCOMPARE(storedSeed(), 2);
        QVERIFY(!StartupHarness::stored("Export/Orvo").isValid());
        QVERIFY(!StartupHarness::stored("MainWindow/geometry").isValid());
    }

    void ctrlXClosesLikeTheCloseButton()
    {
        Run run;
        // A window's shortcuts react only while it is active, so the key press has to wait for
        // that.
        QApplication::setActiveWindow(&run.window);
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QTest::keyClick(&run.window, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!run.window.isVisible());
        QCOMPARE(storedSeed(), 3);
    }
};

NORVAK_TEST_MAIN(SettingsTest)
#include "tst_settings.moc"
