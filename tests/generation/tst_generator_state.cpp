/*
 * Checks the generator's shared state on a group small enough to follow by hand: the random source
 * and its shuffle, the move that places or lifts an activity, the rebuild of the occupancy tables,
 * the displacement ring and the reset between runs. The tests work on the globals generatorState,
 * randomState and searchState. Qt Test calls init before each test function and each data row, so
 * every test starts from a newly installed group. A test then makes a move or writes the tables
 * directly, and reads the result back by teacher, room, student and line.
 */
#include "generation/DisplacementSearch.h"
#include "generation/GeneratorState.h"
#include "support/Capture.h"
#include "support/GroupBuilder.h"
#include "support/TestMain.h"

// The random source, the one move operation and the run loop's state
// operations of the generator.
class GeneratorStateTest : public QObject {
    Q_OBJECT

private:
    // Two courses (teacher and room on the first), three students with one
    // election each into either course, four regular lines and the extra line.
    GroupBuilder group{4, 2};
    // Activity indexes from the builder, -1 until buildGroup has run. A course's activity index is
    // also its course index, so moveActivity gets withTeacher in both roles.
    int withTeacher = -1, bare = -1;
    int first = -1, second = -1, third = -1;

    // The first and third elections belong to student 0 and only the second to the other student,
    // so two elections can compete for one student cell. The elections need the course indexes,
    // and install comes last, when the builder holds the whole group.
    void buildGroup()
    {
        group = GroupBuilder(4, 2);
        withTeacher = group.course({.subject = "M", .teacher = "Ada", .room = "R1"});
        bare = group.course();
        const int s0 = group.student("A_a_1");
        const int s1 = group.student("B_b_2");
        first = group.election(s0, {withTeacher, bare});
        second = group.election(s1, {withTeacher, bare});
        third = group.election(s0, {withTeacher, bare});
        group.install();
    }

private slots:
    void init() { buildGroup(); }

    // The result comes from the new state, not the old one: state 1 becomes 270369, and 270369 %
    // 10 is 9. The second row starts where the first one ended.
    void randomVectors_data()
    {
        QTest::addColumn<quint32>("state");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("result");
        QTest::addColumn<quint32>("nextState");
        QTest::newRow("state 1") << quint32(1) << 10 << 9 << quint32(270369);
        QTest::newRow("second step") << quint32(270369) << 10 << 9 << quint32(67634689);
        QTest::newRow("one choice still advances") << quint32(1) << 1 << 0 << quint32(270369);
        // The new state lies above the signed 32-bit range. Unsigned, 3044438244 % 7 is 1; the
        // same bits read as a signed number would give -3.
        QTest::newRow("modulo taken unsigned") << quint32(123456) << 7 << 1 << quint32(3044438244u);
    }
    void randomVectors()
    {
        QFETCH(quint32, state);
        QFETCH(int, n);
        QFETCH(int, result);
        QFETCH(quint32, nextState);
        randomState = state;
        QCOMPARE(random(n), result);
        QCOMPARE(randomState, nextState);
    }

    // Five slots from state 1 take five draws, the last slot included. Position i is swapped with
    // i plus the draw modulo the slots left. The draws give 4, 1, 0, 1, 0, so 10 and 14 change
    // places, then 11 and 12, then nothing, then 13 and 10.
    void shuffleVectors_data()
    {
        QTest::addColumn<quint32>("state");
        QTest::addColumn<QList<int>>("candidates");
        QTest::addColumn<QList<int>>("shuffled");
        QTest::addColumn<quint32>("nextState");
        QTest::newRow("five slots from state 1")
            << quint32(1) << QList<int>{10, 11, 12, 13, 14} << QList<int>{14, 12, 11, 10, 13}
            << quint32(2398689233u);
        QTest::newRow("eight slots from state 42")
            << quint32(42) << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
            << QList<int>{0, 3, 5, 4, 1, 2, 6, 7} << quint32(2431644334u);
        QTest::newRow("one slot takes one draw")
            << quint32(1) << QList<int>{7} << QList<int>{7} << quint32(270369);
    }
    void shuffleVectors()
    {
        QFETCH(quint32, state);
        QFETCH(QList<int>, candidates);
        QFETCH(QList<int>, shuffled);
        QFETCH(quint32, nextState);
        randomState = state;
        shuffleSlots(candidates.data(), int(candidates.size()));
        QCOMPARE(candidates, shuffled);
        QCOMPARE(randomState, nextState);
    }

    // moveActivity takes the activity, its old and new line, then its old and new course, with -1
    // for unplaced.
    void courseMoveWritesTeacherAndRoomOnly()
    {
        GeneratorState& g = generatorState;
        moveActivity(withTeacher, -1, 3, -1, withTeacher);
        QCOMPARE(g.teacherLine(0, 3), withTeacher);
        QCOMPARE(g.roomLine(0, 3), withTeacher);
        // One filled cell is allowed in the whole teacher table, so the other lineCount - 1 cells
        // must still hold -1.
        QCOMPARE(std::count(g.teacherLines.begin(), g.teacherLines.end(), -1),
                 qsizetype(g.lineCount - 1));
        QCOMPARE(g.studentsInCourse[withTeacher], 0);

        moveActivity(withTeacher, 3, -1, withTeacher, -1);
        QCOMPARE(g.teacherLine(0, 3), -1);
        QCOMPARE(g.roomLine(0, 3), -1);
        QCOMPARE(g.activityLine[withTeacher], -1);
        QCOMPARE(g.activityCourse[withTeacher], -1);
    }

    // Whole tables are compared, because a stray write for the missing teacher or room could land
    // in a cell that a single lookup would not visit.
    void courseWithoutTeacherOrRoomTouchesNoCell()
    {
        GeneratorState& g = generatorState;
        const std::vector<int> teachers = g.teacherLines;
        const std::vector<int> rooms = g.roomLines;
        moveActivity(bare, -1, 2, -1, bare);
        QCOMPARE(g.activityLine[bare], 2);
        QVERIFY(g.teacherLines == teachers);
        QVERIFY(g.roomLines == rooms);
    }

    void studentBetweenCoursesOfOneLineKeepsItsCell()
    {
        GeneratorState& g = generatorState;
        moveActivity(first, -1, 1, -1, withTeacher);
        QCOMPARE(g.studentLine(0, 1), first);
        QCOMPARE(g.studentsInCourse[withTeacher], 1);
        moveActivity(first, 1, 1, withTeacher, bare);
        QCOMPARE(g.studentLine(0, 1), first);
        QCOMPARE(g.studentsInCourse[withTeacher], 0);
        QCOMPARE(g.studentsInCourse[bare], 1);
    }

    // The extra line can hold several elections of one student, but there is only one cell for
    // them. It keeps the last one written, so after three moves student 0 has third in it, not
    // first.
    void extraLineKeepsOrderAndForgetsTheStudentCell()
    {
        GeneratorState& g = generatorState;
        const int extra = g.conflictLine;
        const int conflict = g.conflictCourse;
        moveActivity(first, -1, extra, -1, conflict);
        moveActivity(second, -1, extra, -1, conflict);
        moveActivity(third, -1, extra, -1, conflict);
        QCOMPARE(g.extraLineActivities, (QList<int>{first, second, third}));
        QCOMPARE(g.studentsInCourse[conflict], 3);
        QCOMPARE(g.studentLine(0, extra), third);

        // One of the student's two extra-line elections leaves: the cell is
        // free although the other stays.
        moveActivity(first, extra, -1, conflict, -1);
        QCOMPARE(g.extraLineActivities, (QList<int>{second, third}));
        QCOMPARE(g.studentLine(0, extra), -1);
        QCOMPARE(g.studentsInCourse[conflict], 2);

        // From the extra line into the extra line: last in the list.
        moveActivity(second, extra, extra, conflict, conflict);
        QCOMPARE(g.extraLineActivities, (QList<int>{third, second}));
    }

    // Stale entries are left in the tables while the activity itself is unplaced again. With no
    // placed position to carry over, the rebuild has to clear the tables as a whole instead of
    // undoing moves.
    void rebuildOccupancyAtZeroFreesEverything()
    {
        GeneratorState& g = generatorState;
        // As a forced placement leaves the tables: lines set directly.
        g.activityLine[withTeacher] = 0;
        g.activityCourse[withTeacher] = withTeacher;
        g.teacherLine(0, 0) = withTeacher;
        g.studentsInCourse[bare] = 4;
        g.extraLineActivities = {first};
        g.activityLine[withTeacher] = -1;
        g.activityCourse[withTeacher] = -1;
        rebuildOccupancy(0);
        QVERIFY(std::all_of(g.teacherLines.begin(), g.teacherLines.end(),
                            [](int cell) { return cell == -1; }));
        QVERIFY(std::all_of(g.studentLines.begin(), g.studentLines.end(),
                            [](int cell) { return cell == -1; }));
        QVERIFY(std::all_of(g.studentsInCourse.begin(), g.studentsInCourse.end(),
                            [](int size) { return size == 0; }));
        QVERIFY(g.extraLineActivities.isEmpty());
    }

    void rebuildOccupancyFollowsDirectlySetLines()
    {
        GeneratorState& g = generatorState;
        const std::vector<int>& order = g.activityOrder;
        // Place the first three positions directly, as the run loop does.
        for (int p = 0; p < 3; ++p) {
            const int a = order[p];
            const bool isCourse = g.model.activities.at(a).isCourse;
            g.activityLine[a] = isCourse ? p : g.conflictLine;
            g.activityCourse[a] = isCourse ? a : g.conflictCourse;
            g.locked[a] = 1;
        }
        // Position 3 is not placed, yet it must be unlocked together with the three before it,
        // which is why the loop below includes 3.
        g.locked[order[3]] = 1;
        rebuildOccupancy(3);
        for (int p = 0; p <= 3; ++p)
            QVERIFY(!g.locked[order[p]]);
        QCOMPARE(g.teacherLine(0, g.activityLine[withTeacher]), withTeacher);
        QCOMPARE(g.studentsInCourse[g.conflictCourse], 1);
        QCOMPARE(g.extraLineActivities, QList<int>{order[2]});
    }

    void displacementWeightsCountTheRing()
    {
        GeneratorState& g = generatorState;
        moveActivity(first, -1, 2, -1, bare);
        recordDisplacement(first);
        recordDisplacement(first);
        QCOMPARE(g.currentWeight(first), 2);
        QCOMPARE(g.displacementRingPos, 2);
        moveActivity(first, 2, 1, bare, bare);
        QCOMPARE(g.currentWeight(first), 0);
        resetRunState();
        moveActivity(first, -1, 2, -1, bare);
        QCOMPARE(g.currentWeight(first), 0);
        QCOMPARE(g.displacementRingPos, 0);
    }

    void fullRingReplacesTheOldestRecord()
    {
        GeneratorState& g = generatorState;
        moveActivity(first, -1, 0, -1, bare);
        recordDisplacement(first);
        moveActivity(first, 0, 1, bare, bare);
        for (int i = 1; i < GeneratorLimits::displacementRecords; ++i)
            recordDisplacement(first);
        QCOMPARE(g.displacementRingPos, 0);
        QCOMPARE(g.currentWeight(first), GeneratorLimits::displacementRecords - 1);
        moveActivity(first, 1, 0, bare, bare);
        QCOMPARE(g.currentWeight(first), 1);

        // The next record replaces the one from line 0: that weight drops,
        // the new one is counted, the record count stays.
        moveActivity(first, 0, 1, bare, bare);
        recordDisplacement(first);
        QCOMPARE(g.currentWeight(first), GeneratorLimits::displacementRecords);
        moveActivity(first, 1, 0, bare, bare);
        QCOMPARE(g.currentWeight(first), 0);
        QCOMPARE(g.displacementRingPos, 1);
        QCOMPARE(g.displacementRing.size(), size_t(GeneratorLimits::displacementRecords));
        resetRunState();

        // The next group starts without the memory this run's ring took.
        allocateGroupTables();
        // Capacity is checked and not size, since an emptied ring could still hold its memory.
        QCOMPARE(g.displacementRing.capacity(), size_t(0));
    }

    void debugPrintOfNothingIsTwoLineBreaks()
    {
        StdoutCapture capture;
        debugPrintActivities(0);
        QCOMPARE(capture.output(), QByteArray("\n\n"));
    }

    // The first election is activity 2, behind the two courses, so a count of 3 is the smallest
    // that prints it.
    void debugPrintListsPlacements()
    {
        moveActivity(first, -1, 2, -1, bare);
        StdoutCapture capture;
        debugPrintActivities(3);
        QVERIFY(capture.output().contains(
            "iActivity: 2   teacher: -1   student: 0   timeslot: 2   course: 1\n"));
    }

    // Placements, locks and the impossible flag belong to a run and are cleared. The activity
    // order belongs to the group and must survive, so a copy is taken for comparison.
    void resetRunStateLogsAndClears()
    {
        GeneratorState& g = generatorState;
        moveActivity(withTeacher, -1, 1, -1, withTeacher);
        g.locked[first] = 1;
        searchState.impossibleFlag = true;
        const std::vector<int> order = g.activityOrder;
        MessageCapture messages;
        resetRunState();
        QVERIFY(messages.contains("Asserts enabled"));
        QCOMPARE(g.activityLine[withTeacher], -1);
        QCOMPARE(g.teacherLine(0, 1), -1);
        QVERIFY(!g.locked[first]);
        QVERIFY(!searchState.impossibleFlag);
        QVERIFY(g.activityOrder == order);
    }
};

NORVAK_TEST_MAIN(GeneratorStateTest)
#include "tst_generator_state.moc"
