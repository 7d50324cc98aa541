/*
 * Builds small groups with GroupBuilder, places them and checks the shared generatorState, the
 * run's log and the progress dialog. install() turns the collected courses and elections into the
 * global state and hands out the RunContext; placeHoursGroup() then works on both. Through an
 * observer on Progress the tests move the TestClock or cancel while the run is going on. Observers
 * capture locals by reference, so they are removed before the checks that can leave the slot
 * early. Some helpers of the run, such as forcePlacement(), are also called on their own.
 */
#include "generation/DisplacementSearch.h"
#include "generation/GeneratorState.h"
#include "generation/PlacementRun.h"
#include "seams/Progress.h"
#include "support/GroupBuilder.h"
#include "support/ProgressWatch.h"
#include "support/TestClock.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QWidget>

namespace {

// An unplaced activity carries line -1, so a single negative entry gives false. An empty
// activityLine gives true.
bool everythingPlaced()
{
    return std::all_of(generatorState.activityLine.begin(), generatorState.activityLine.end(),
                       [](int line) { return line >= 0; });
}

// Three courses of one teacher in two lines: never complete, so the runs go
// on forcing placements until something stops them.
GroupBuilder overbookedTeacher()
{
    // A teacher can hold one course per line, so at most two of the three courses stand at a time
    // and the third has to displace one. Tests using this group must cancel the dialog to end the
    // run.
    GroupBuilder group(2);
    for (int c = 0; c < 3; ++c)
        group.course({.teacher = "T"});
    return group;
}

// A feasible group: four courses, twelve students with two elections each.
GroupBuilder feasibleGroup()
{
    // Makes 4 + 12 * 2 = 28 activities. Each student chooses once between the two M courses and
    // once between the two E courses, so giving each course its own line already solves the group.
    GroupBuilder group(4);
    QList<int> courses;
    for (int c = 0; c < 4; ++c)
        courses.append(group.course({.subject = c < 2 ? "M" : "E"}));
    for (int s = 0; s < 12; ++s) {
        const int student = group.student(QStringLiteral("S_%1_x").arg(s));
        group.election(student, {courses[0], courses[1]});
        group.election(student, {courses[2], courses[3]});
    }
    return group;
}

} // namespace

// The placement runs of one group: steps, forced placements, restarts after
// the time limit, counted impossibilities, Abort and the final log lines.
class GeneratorPlacementTest : public QObject {
    Q_OBJECT

private slots:
    // Sets the state up by hand and asks for one forced step. Of six placed activities two leave
    // and the forced one joins, 6 - 2 + 1 = 5, so the run has to go on at position 5.
    void forcedPlacementRequeuesTheDisplaced()
    {
        GroupBuilder group(8);
        for (int c = 0; c < 8; ++c)
            group.course();
        group.install();
        resetRunState();
        // Positions 0..5 placed, each in its own line; step 6 is forced into
        // line 6 and displaces the activities at positions 1 and 4.
        const std::vector<int> order = generatorState.activityOrder;
        for (int p = 0; p < 6; ++p) {
            generatorState.activityLine[order[p]] = p;
            generatorState.activityCourse[order[p]] = order[p];
        }
        // The later position is listed first, yet the queue and the ring below have to come out in
        // position order, 1 before 4.
        searchState.lastDisplaced = {order[4], order[1]};
        searchState.chosenLine = 6;
        searchState.chosenCourse = order[6];
        const int next = forcePlacement(6);
        QCOMPARE(next, 5);
        const std::vector<int> expected{order[0], order[2], order[3], order[5],
                                        order[6], order[1], order[4], order[7]};
        QVERIFY(generatorState.activityOrder == expected);
        // orderPosition is the inverse of activityOrder; if a requeue changed only one of them,
        // lookups by activity would give old positions.
        for (int p = 0; p < 8; ++p)
            QCOMPARE(generatorState.orderPosition[generatorState.activityOrder[p]], p);
        QCOMPARE(generatorState.activityLine[order[6]], 6);
        QCOMPARE(generatorState.activityCourse[order[6]], order[6]);
        for (const int displaced : {order[1], order[4]}) {
            QCOMPARE(generatorState.activityLine[displaced], -1);
            QCOMPARE(generatorState.activityCourse[displaced], -1);
        }
        // Counted in the slots they were taken out of, in position order.
        for (const int p : {1, 4}) {
            // The weight is looked up through the activity's current line and course, which the
            // displacement has set to -1. Putting the old slot back lets currentWeight() and
            // currentWeightIndex() find it, so it has to stay until the ring is compared.
            generatorState.activityLine[order[p]] = p;
            generatorState.activityCourse[order[p]] = order[p];
            QCOMPARE(generatorState.currentWeight(order[p]), 1);
        }
        QCOMPARE(generatorState.displacementRingPos, 2);
        QCOMPARE(generatorState.displacementRing[0], generatorState.currentWeightIndex(order[1]));
        QCOMPARE(generatorState.displacementRing[1], generatorState.currentWeightIndex(order[4]));
    }

    // Each entry of ends is the expected return value of the call with the step at the same index.
    // In the first and last row the third 7 ends the group, whether the 5 comes before or between:
    // falling back to a lower step does not wipe out the count. The unexpected-problem line
    // appears once where steps differ and not at all for repeated zeros.
    void impossibilitiesAreCounted_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<bool>>("ends");
        QTest::addColumn<int>("unexpected");
        QTest::newRow("5, 7, 7, 7")
            << QList<int>{5, 7, 7, 7} << QList<bool>{false, false, false, true} << 1;
        QTest::newRow("step 0 counts every time")
            << QList<int>{0, 0, 0} << QList<bool>{false, false, true} << 0;
        QTest::newRow("falling back to an earlier step")
            << QList<int>{7, 5, 7, 7} << QList<bool>{false, false, false, true} << 1;
    }
    void impossibilitiesAreCounted()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QList<bool>, ends);
        QFETCH(int, unexpected);
        ImpossibleSteps counted;
        QString log;
        QList<bool> results;
        for (const int step : steps)
            results.append(countImpossibility(counted, step, 10, &log));
        QCOMPARE(results, ends);
        QCOMPARE(log.count("Unexpected problem detected. Please report this problem!\n"),
                 qsizetype(unexpected));
        QCOMPARE(log.count("Looks like it is impossible. Still "), qsizetype(steps.size()));
        // The number is the total minus the step: a first step of 5 out of 10 reports 5 conflicts,
        // a first step of 0 reports 10.
        QVERIFY(log.startsWith(QStringLiteral("Looks like it is impossible. Still %1 conflicts "
                                              "left. Restarting now.\n")
                                   .arg(10 - steps.first())));
    }

    // Follows the dialog through a run without restarts: the values begin at 0 and close one above
    // the number of activities, here 28 + 1 = 29. The empty log shows that success adds no closing
    // line.
    void feasibleGroupIsPlacedInOneRun()
    {
        GroupBuilder group = feasibleGroup();
        RunContext& run = group.install();
        randomState = 3;
        ProgressWatch watch;
        placeHoursGroup(run);
        QVERIFY(everythingPlaced());
        QCOMPARE(run.runNumber, 1);
        QVERIFY(run.log->isEmpty());
        QCOMPARE(watch.dialogs().size(), 1);
        const ProgressWatch::Dialog& dialog = watch.dialogs().first();
        QCOMPARE(dialog.cancelText, QStringLiteral("Abort"));
        QCOMPARE(dialog.maximum, generatorState.model.size() + 1);
        QVERIFY(dialog.label.startsWith("Please wait. Generating...\n Run 1\nStart"));
        QVERIFY(dialog.label.contains("\nRestart at "));
        QCOMPARE(dialog.values.first(), 0);
        QCOMPARE(dialog.values.last(), generatorState.model.size() + 1);
    }

    // At every step after progress the label names the run's start and the
    // restart time from the clock's present reading; with time standing still
    // it keeps the start's restart time.
    void labelFollowsTheClockAtEveryProgress_data()
    {
        QTest::addColumn<int>("msPerValue");
        QTest::newRow("time standing still") << 0;
        QTest::newRow("a millisecond a value") << 1;
        QTest::newRow("a second and a half a value") << 1500;
    }
    // Mismatches are collected and reported at the end, because a failing check inside the lambda
    // would leave only the lambda while the run went on. The opening value 0 and the closing value
    // n + 1 are not compared.
    void labelFollowsTheClockAtEveryProgress()
    {
        QFETCH(int, msPerValue);
        TestClock clock;
        GroupBuilder group = feasibleGroup();
        RunContext& run = group.install();
        run.restartSeconds = 300;
        const QDateTime start = clock.now();
        const int n = generatorState.model.size();
        QStringList wrong;
        Progress::setObserver([&](QProgressDialog& dialog) {
            const int value = dialog.value();
            if (value >= 1 && value <= n) {
                const QString expected =
                    QStringLiteral("Please wait. Generating...\n Run 1\nStart at ") +
                    start.toString(Qt::TextDate) + QStringLiteral("\nRestart at ") +
                    clock.now().addSecs(300).toString(Qt::TextDate);
                const QString label = dialog.findChild<QLabel*>()->text();
                if (label != expected)
                    wrong << QStringLiteral("%1: %2").arg(value).arg(label);
            }
            // Advancing comes last, so that the expected text uses the same reading as the label.
            // At 1500 ms a value, two calls put the clock 3 s past the start, and the next label
            // has to show a restart 303 s after it.
            clock.advanceMs(msPerValue);
        });
        placeHoursGroup(run);
        Progress::setObserver({});
        QVERIFY(everythingPlaced());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // checked is set before the comparisons and proves that the observer ran. A failing comparison
    // returns from the lambda alone, but Qt Test still records it against this test.
    void progressIsWindowModalOverItsParent()
    {
        QWidget window;
        window.show();
        GroupBuilder group = feasibleGroup();
        RunContext& run = group.install();
        run.progressParent = &window;
        bool checked = false;
        Progress::setObserver([&](QProgressDialog& dialog) {
            checked = true;
            QCOMPARE(dialog.parentWidget(), &window);
            QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        });
        placeHoursGroup(run);
        Progress::setObserver({});
        QVERIFY(checked);
    }

    void groupWithoutActivitiesMakesOneRun()
    {
        GroupBuilder group(3);
        RunContext& run = group.install();
        placeHoursGroup(run);
        QCOMPARE(run.runNumber, 1);
        QVERIFY(run.log->isEmpty());
    }

    // Each value moves the clock 400 s against a limit of 300 s, so the limit has passed whenever
    // a placement is forced. The 40th value ends the endless group. The run count is only bounded
    // from below, as it depends on how many values each run takes.
    void timeLimitRestartsAtAForcedPlacement()
    {
        TestClock clock;
        GroupBuilder group = overbookedTeacher();
        RunContext& run = group.install();
        run.restartSeconds = 300;
        int values = 0;
        Progress::setObserver([&](QProgressDialog& dialog) {
            clock.advanceMs(400 * 1000);
            if (++values == 40)
                dialog.cancel();
        });
        placeHoursGroup(run);
        Progress::setObserver({});
        QVERIFY(run.cancelled);
        QVERIFY2(run.runNumber > 5, qPrintable(QString::number(run.runNumber)));
        QVERIFY(run.log->endsWith("Calculation incomplete.\n\n\n"));
    }

    // Counterpart with a clock that stands still: the same endless group goes on for 60 values
    // inside run 1, and the log holds nothing but the closing line.
    void withoutTimePassingTheRunNeverRestarts()
    {
        TestClock clock;
        GroupBuilder group = overbookedTeacher();
        RunContext& run = group.install();
        int values = 0;
        Progress::setObserver([&](QProgressDialog& dialog) {
            if (++values == 60)
                dialog.cancel();
        });
        placeHoursGroup(run);
        Progress::setObserver({});
        QVERIFY(run.cancelled);
        QCOMPARE(run.runNumber, 1);
        QCOMPARE(*run.log, QStringLiteral("Calculation incomplete.\n\n\n"));
    }

    // The limit of 1 s is exceeded after the first value, as each one costs 5 s, yet the run goes
    // through. A passed limit alone does not end a run.
    void succeedingRunIsNeverAbandoned()
    {
        TestClock clock;
        GroupBuilder group = feasibleGroup();
        RunContext& run = group.install();
        run.restartSeconds = 1;
        Progress::setObserver([&](QProgressDialog&) { clock.advanceMs(5000); });
        placeHoursGroup(run);
        Progress::setObserver({});
        QVERIFY(everythingPlaced());
        QCOMPARE(run.runNumber, 1);
    }

    void abortEndsAtTheNextStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("first step") << 0;
        QTest::newRow("sixth step") << 5;
    }
    void abortEndsAtTheNextStep()
    {
        QFETCH(int, step);
        GroupBuilder group = feasibleGroup();
        RunContext& run = group.install();
        ProgressWatch watch(step);
        placeHoursGroup(run);
        QVERIFY(run.cancelled);
        const GeneratorState& g = generatorState;
        // Positions before the step stand, the rest is unplaced; the course
        // sizes count the placed elections.
        QList<int> sizes(g.nCourses, 0);
        // Goes by position, because what was placed before the abort is the front part of the
        // order. Indexes from nCourses on are elections. With five placed activities and only four
        // courses at least one election is counted, so the sizes are then not all zero.
        for (int p = 0; p < g.model.size(); ++p) {
            const int a = g.activityOrder[p];
            QCOMPARE(g.activityLine[a] >= 0, p < step);
            QCOMPARE(g.activityCourse[a] >= 0, p < step);
            if (a >= g.nCourses && p < step)
                ++sizes[g.activityCourse[a]];
        }
        for (int c = 0; c < g.nCourses; ++c)
            QCOMPARE(g.studentsInCourse[c], sizes[c]);
        QCOMPARE(*run.log, QStringLiteral("Calculation incomplete.\n\n\n"));
        QCOMPARE(watch.dialogs().first().values.last(), g.model.size() + 1);
    }

    // A restart empties the placement; Abort in the new run still ends the
    // group with the best placement of the run before, occupancy included.
    void abortAfterARestartKeepsTheBestOfTheEarlierRun()
    {
        TestClock clock;
        GroupBuilder group = overbookedTeacher();
        RunContext& run = group.install();
        // Time passes only in run 1, which brings the restart about; the first value of run 2
        // cancels before that run can rebuild a placement of its own.
        Progress::setObserver([&](QProgressDialog& dialog) {
            if (run.runNumber == 1)
                clock.advanceMs(400 * 1000);
            else
                dialog.cancel();
        });
        placeHoursGroup(run);
        Progress::setObserver({});
        QCOMPARE(run.runNumber, 2);
        const GeneratorState& g = generatorState;
        QList<int> placedLines;
        // It is left open which two courses are kept. Each placed one must also be entered in the
        // teacher's occupancy for its line, and the sorted lines {0, 1} then show that exactly two
        // stand, in different lines.
        for (int c = 0; c < 3; ++c) {
            if (g.activityLine[c] < 0)
                continue;
            placedLines.append(g.activityLine[c]);
            QCOMPARE(g.activityCourse[c], c);
            QCOMPARE(g.teacherLine(0, g.activityLine[c]), c);
        }
        std::sort(placedLines.begin(), placedLines.end());
        QCOMPARE(placedLines, QList<int>({0, 1}));
        QVERIFY(std::none_of(g.locked.begin(), g.locked.end(), [](char l) { return l != 0; }));
        QCOMPARE(*run.log, QStringLiteral("Calculation incomplete.\n\n\n"));
    }

    void abortIsNoticedWhenTheValueRepeats()
    {
        // A forced placement sends the run back to an earlier step, so the
        // dialog is set to values it had before.
        GroupBuilder group = overbookedTeacher();
        RunContext& run = group.install();
        // With three activities the dialog ranges from 0 to 4, so twelve settings cannot all
        // differ and some value has been repeated by then.
        int settings = 0;
        Progress::setObserver([&](QProgressDialog& dialog) {
            if (++settings == 12)
                dialog.cancel();
        });
        placeHoursGroup(run);
        Progress::setObserver({});
        QVERIFY(run.cancelled);
        QCOMPARE(settings, 13); // the twelfth step, then the closing value
    }

    // Two of three activities can be placed, so each run reports 3 - 2 = 1 conflict. After the
    // third report no fourth run starts, and cancelled stays false although the log closes as it
    // does after Abort.
    void thirdImpossibilityEndsTheGroupWithAListing()
    {
        // The second student's only course is fixed and full with a fixed
        // student: impossible in every run.
        GroupBuilder group(4);
        const int course = group.course({.fixedLine = 1, .maxStudents = 1});
        // The trailing arguments are the desired course, -1 for none, and the fixed mark that
        // gives this student the only seat.
        group.election(group.student("A_a_1"), {course}, -1, 1);
        group.election(group.student("B_b_2"), {course});
        RunContext& run = group.install();
        run.maps.courseName[101] = QStringLiteral("M-GK1");
        run.maps.electionStudentName[2] = QStringLiteral("B b 2");
        placeHoursGroup(run);
        const QString impossible = QStringLiteral(
            "Looks like it is impossible. Still 1 conflicts left. Restarting now.\n");
        QCOMPARE(*run.log, impossible + impossible + impossible +
                               "Generating failed unexpected 3 times. It looks like this "
                               "dataset is impossible!\n"
                               "Unable to place this: Student B b 2 M-GK1\n"
                               "Calculation incomplete.\n\n\n");
        QCOMPARE(run.runNumber, 3);
        QVERIFY(!run.cancelled);
    }

    // Teacher and room are taken from the run's maps, not from the group: the course has T and R,
    // but both stay blank until the maps are filled for its id 101.
    void listingOfACourseWithoutCare()
    {
        GroupBuilder group(2);
        const int course = group.course({.teacher = "T", .room = "R"});
        RunContext& run = group.install();
        run.maps.courseName[101] = QStringLiteral("M-LK1");
        QCOMPARE(unplaceableListing(run, course),
                 QStringLiteral("Course M-LK1 - Teacher  - Room \n\n"));
        run.maps.courseTeacher[101] = QStringLiteral("Ada");
        run.maps.courseRoom[101] = QStringLiteral("A101");
        QCOMPARE(unplaceableListing(run, course),
                 QStringLiteral("Course M-LK1 - Teacher Ada - Room A101\n\n"));
    }

    void restartStartsFromTheRequeuedOrder()
    {
        // Forced placements change the order during the first run; the
        // second run starts from the order the first one left.
        TestClock clock;
        GroupBuilder group = overbookedTeacher();
        RunContext& run = group.install();
        const std::vector<int> sorted = generatorState.activityOrder;
        int values = 0;
        bool reordered = false;
        std::vector<int> lastOfRunOne;
        std::vector<int> firstOfRunTwo;
        // The last recording in run 1 is the order the restart finds. Time moves only after the
        // eighth value, which lets forced placements change the order first; without such a
        // change, checked by reordered, equal orders would prove nothing.
        Progress::setObserver([&](QProgressDialog& dialog) {
            ++values;
            if (run.runNumber == 1) {
                reordered = reordered || generatorState.activityOrder != sorted;
                lastOfRunOne = generatorState.activityOrder;
                if (values > 8)
                    clock.advanceMs(400 * 1000);
            } else if (firstOfRunTwo.empty()) {
                firstOfRunTwo = generatorState.activityOrder;
                dialog.cancel();
            }
        });
        placeHoursGroup(run);
        Progress::setObserver({});
        QVERIFY(reordered);
        QCOMPARE(run.runNumber, 2);
        QVERIFY(firstOfRunTwo == lastOfRunOne);
    }
};

NORVAK_TEST_MAIN(GeneratorPlacementTest)
#include "tst_generator_placement.moc"
