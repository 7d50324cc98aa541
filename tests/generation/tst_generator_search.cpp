/*
 * Checks how one activity is placed, first into a free slot and otherwise by displacing others,
 * and that a failed attempt leaves no trace. Most tests build a group by hand, install it, narrow
 * candidate slots if needed, call resetRunState(), put activities in position with place() and
 * then start the search with placeAtTopLevel() or randomSwap(). Input and outcome live in the
 * shared generatorState, searchState and randomState, so this order has to be kept. The activity
 * being placed stays locked after the search, which is why loops clear its lock before the next
 * round. One test takes random datasets from a database instead.
 */
#include "generation/DisplacementSearch.h"
#include "generation/GeneratorState.h"
#include "generation/PlacementRun.h"
#include "support/Capture.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/GroupBuilder.h"
#include "support/PreparedGroup.h"
#include "support/RandomDataset.h"
#include "support/TestMain.h"

namespace {

// Restricts an activity to the slots given and sizes the tables anew (the
// placement starts empty again).
void onlySlots(int a, const QList<int>& slotIds)
{
    generatorState.model.activities[a].candidateSlots = slotIds;
    // Tests that restrict several activities write the other lists directly and call this function
    // for the last one, so that the tables are sized after all changes.
    allocateGroupTables();
}

// Everything a displacement attempt may change.
struct Snapshot {
    // All members are copies, so a snapshot stays as it was while the search goes on changing the
    // shared state.
    std::vector<int> lines, courses, teachers, rooms, students, sizes;
    // Compared in order, so a rollback that puts the right members back in another sequence counts
    // as a difference.
    QList<int> extraLine;
    std::vector<char> locked;

    static Snapshot take()
    {
        // The values have to follow the order of the members. The first six have the same type, so
        // the compiler would not notice two that are swapped.
        return {generatorState.activityLine,        generatorState.activityCourse,
                generatorState.teacherLines,        generatorState.roomLines,
                generatorState.studentLines,        generatorState.studentsInCourse,
                generatorState.extraLineActivities, generatorState.locked};
    }
    bool operator==(const Snapshot&) const = default;
};

// The tables a successful placement leaves must be those the placed lines
// and courses give. The extra line may list its members in another order,
// and a student's extra-line cell may be free while another of the
// student's elections stays there.
QString derivedTablesDiffer(int placed)
{
    GeneratorState& g = generatorState;
    // Copied first, because rebuildOccupancy() overwrites the tables under test. They stay rebuilt
    // when this function returns. The result names the first table that differs and is empty if
    // none does.
    const Snapshot found = Snapshot::take();
    rebuildOccupancy(placed);
    const Snapshot rebuilt = Snapshot::take();
    if (found.teachers != rebuilt.teachers || found.rooms != rebuilt.rooms)
        return QStringLiteral("teacher or room cells");
    if (found.sizes != rebuilt.sizes)
        return QStringLiteral("course sizes");
    for (int cell = 0; cell < int(found.students.size()); ++cell) {
        // The cells of a student lie next to each other, one per line. With five lines and the
        // extra line, lineCount is 6 and conflictLine 5, so cell 11 is the second student's extra
        // line: 11 % 6 = 5.
        const bool extraLine = cell % g.lineCount == g.conflictLine;
        // The exception works in one direction only: the search may leave the cell free where the
        // rebuild fills it, but an entry that the rebuild does not give is still a difference.
        if (found.students[cell] != rebuilt.students[cell] &&
            !(extraLine && found.students[cell] == -1))
            return QStringLiteral("student cell %1").arg(cell);
    }
    QList<int> members = found.extraLine;
    QList<int> rebuiltMembers = rebuilt.extraLine;
    // Sorting the copies leaves only membership to compare, since the order may differ after a
    // success.
    std::sort(members.begin(), members.end());
    std::sort(rebuiltMembers.begin(), rebuiltMembers.end());
    return members == rebuiltMembers ? QString() : QStringLiteral("extra line");
}

} // namespace

// Makes the options usable as a column type for the data-driven test below.
Q_DECLARE_METATYPE(RandomDatasetOptions)

// The displacement search: free slots, displacement attempts with undo, the
// bounds of depth and calls, the retries and the choice for a forced
// placement.
class GeneratorSearchTest : public QObject {
    Q_OBJECT

private slots:
    void takesTheFirstFreeSlotInShuffledOrder()
    {
        GroupBuilder group(4);
        const int course = group.course({.teacher = "T"});
        const int other = group.course({.teacher = "T"});
        group.install();
        resetRunState();
        place(other, 2, other);
        for (quint32 seed : {1u, 77u, 4000000u}) {
            randomState = seed;
            QList<int> order = generatorState.model.activities.at(course).candidateSlots;
            // Predicts the search: the same seed and the same shuffle give the order in which it
            // will look at the slots.
            shuffleSlots(order.data(), int(order.size()));
            const quint32 afterShuffle = randomState;
            int expected = -1;
            for (const int slot : order) {
                if (slot % generatorState.lineCount != 2) {
                    expected = slot;
                    break;
                }
            }
            // Puts the seed back, as the prediction has already used up the draws that the search
            // is to make.
            randomState = seed;
            placeAtTopLevel(course);
            QVERIFY(searchState.swapPlaced);
            QCOMPARE(generatorState.activityLine[course], expected % generatorState.lineCount);
            QCOMPARE(generatorState.activityLine[other], 2); // nothing displaced
            QCOMPARE(randomState, afterShuffle);             // the shuffle's draws only
            // Takes the course out again and unlocks it, so that each seed starts from the same
            // position.
            place(course, -1, -1);
            generatorState.locked[course] = 0;
        }
    }

    void allImpossibleRetriesAThousandTimes()
    {
        // The student's only course is fixed in line 1 and full with a fixed
        // student: every slot is impossible and lists nobody.
        GroupBuilder group(4);
        const int course = group.course({.fixedLine = 1, .maxStudents = 1});
        const int full = group.election(group.student("A_a_1"), {course}, -1, 1);
        const int student = group.election(group.student("B_b_2"), {course});
        group.install();
        resetRunState();
        place(course, 1, course);
        place(full, 1, course);
        MessageCapture messages;
        placeAtTopLevel(student);
        QVERIFY(!searchState.swapPlaced);
        QVERIFY(searchState.impossibleFlag);
        // Without a possible slot there is nothing to choose, so line and course stay at -1 and no
        // forced placement could build on them.
        QCOMPARE(searchState.chosenLine, -1);
        QCOMPARE(searchState.chosenCourse, -1);
        QVERIFY(searchState.lastDisplaced.isEmpty());
        const QStringList texts = messages.messages();
        // A thousand tries have 999 retries between them; the last try ends with the closing
        // messages instead.
        QCOMPARE(texts.count("need to retires"), 999);
        const QStringList tail = texts.mid(texts.lastIndexOf("need to retires") + 1);
        // The messages are compared letter by letter, odd spellings included, so a change to their
        // wording has to be made here too.
        QCOMPARE(tail, (QStringList{"Max reties", "impossible", "This is a critical bug!",
                                    "Problem ???", "Problem at End of randomSwap"}));
        QCOMPARE(generatorState.activityLine[student], -1);
    }

    void noCandidateSlotsIsImpossible()
    {
        GroupBuilder group(3);
        const int course = group.course();
        group.install();
        // An empty list has to end in the same way as a list of impossible slots, with all the
        // retries and the impossible flag.
        onlySlots(course, {});
        MessageCapture messages;
        placeAtTopLevel(course);
        QVERIFY(!searchState.swapPlaced);
        QVERIFY(searchState.impossibleFlag);
        QCOMPARE(messages.messages().count("need to retires"), 999);
    }

    void failedAttemptsLeaveEveryTableAsBefore()
    {
        // Two lines, three courses of one teacher: the third can only take a
        // line by moving one of the others, which then finds none.
        GroupBuilder group(2, 2);
        const int a = group.course({.teacher = "T", .room = "R1"});
        const int b = group.course({.teacher = "T", .room = "R2"});
        // No room is needed here: the shared teacher alone blocks both lines for this course.
        const int c = group.course({.teacher = "T"});
        const int s0 = group.student("A_a_1");
        const int s1 = group.student("B_b_2");
        const int inA = group.election(s0, {a});
        const int inB = group.election(s1, {b});
        const int extra1 = group.election(s0, {a, b});
        const int extra2 = group.election(s1, {a, b});
        group.install();
        resetRunState();
        place(a, 0, a);
        place(b, 1, b);
        place(inA, 0, a);
        place(inB, 1, b);
        // Placed in the opposite order to their creation, so the extra line lists extra2 before
        // extra1. A rollback that merely sorted the members or added them by index would be
        // noticed.
        place(extra2, generatorState.conflictLine, generatorState.conflictCourse);
        place(extra1, generatorState.conflictLine, generatorState.conflictCourse);
        const Snapshot before = Snapshot::take();
        placeAtTopLevel(c);
        QVERIFY(!searchState.swapPlaced);
        Snapshot after = Snapshot::take();
        QVERIFY(after.locked[c]); // the activity being placed stays locked
        // Cleared in the copy only, so that the comparison covers all other locks, including those
        // taken for activities moved on the way.
        after.locked[c] = 0;
        QVERIFY(after == before);
        // Every recorded change has to be taken back by the end; a rest would mean that the
        // rollback stopped early.
        QCOMPARE(searchState.undoCount, 0);
        // Shows that the attempt really met occupants; without any, unchanged tables would prove
        // nothing.
        QVERIFY(!searchState.lastDisplaced.isEmpty());
    }

    void failedAttemptKeepsTheExtraLineOrder()
    {
        // The extra line is full; the student's only other slot is
        // impossible, so it tries to take the place of a member, who cannot
        // go anywhere deeper.
        GroupBuilder group(2, 2);
        // With room for no students, the course is impossible in its only line, which leaves the
        // extra line as the one way for x, y and z.
        const int fixedCourse = group.course({.fixedLine = 0, .maxStudents = 0});
        const int x = group.election(group.student("A_a_1"), {fixedCourse});
        const int y = group.election(group.student("B_b_2"), {fixedCourse});
        const int z = group.election(group.student("C_c_3"), {fixedCourse});
        group.install();
        resetRunState();
        place(fixedCourse, 0, fixedCourse);
        place(x, generatorState.conflictLine, generatorState.conflictCourse);
        place(y, generatorState.conflictLine, generatorState.conflictCourse);
        const Snapshot before = Snapshot::take();
        // Several seeds, so that the result does not hang on one shuffled order.
        for (quint32 seed = 1; seed < 10; ++seed) {
            randomState = seed;
            placeAtTopLevel(z);
            QVERIFY(!searchState.swapPlaced);
            // The snapshot was taken with z unlocked, so the lock goes before the comparison and
            // before the next seed.
            generatorState.locked[z] = 0;
            QVERIFY(Snapshot::take() == before);
            QCOMPARE(generatorState.extraLineActivities, (QList<int>{x, y}));
        }
    }

    void depthDecidesWhetherTheNextSlotIsTried_data()
    {
        // "calls" counts the call the test makes itself as well as the deeper ones.
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("calls");
        // Both lines are taken, by a and by b. The call for c goes one level deeper for each of
        // them, and both fail: 1 + 1 + 1 = 3.
        QTest::newRow("depth 3 tries both slots") << 3 << 3;
        // The first deeper call fails and the second slot is not tried any more: 1 + 1 = 2.
        QTest::newRow("depth 4 stops after the first") << 4 << 2;
        // No line is free and displacing is not allowed at this depth, so only the call itself
        // counts.
        QTest::newRow("depth 9 takes only free slots") << 9 << 1;
        // Ends before it is counted, which makes this different from depth 9.
        QTest::newRow("depth 10 does nothing") << 10 << 0;
    }
    void depthDecidesWhetherTheNextSlotIsTried()
    {
        QFETCH(int, depth);
        QFETCH(int, calls);
        GroupBuilder group(2);
        const int a = group.course({.teacher = "T"});
        const int b = group.course({.teacher = "T"});
        const int c = group.course({.teacher = "T"});
        group.install();
        // a and b can only stay where they are.
        generatorState.model.activities[a].candidateSlots = {a * 2 + 0};
        onlySlots(b, {b * 2 + 1});
        resetRunState();
        place(a, 0, a);
        place(b, 1, b);
        const Snapshot before = Snapshot::take();
        // randomSwap() is called directly, without placeAtTopLevel(), so the test prepares the
        // flag, the lock and both counters itself.
        searchState.swapPlaced = false;
        generatorState.locked[c] = 1;
        searchState.undoCount = 0;
        searchState.swapCallCount = 0;
        randomSwap(c, depth);
        QVERIFY(!searchState.swapPlaced);
        QCOMPARE(searchState.swapCallCount, calls);
        generatorState.locked[c] = 0;
        QVERIFY(Snapshot::take() == before);
    }

    void exhaustedCallBudgetReturnsAtOnce()
    {
        GroupBuilder group(3);
        const int course = group.course();
        group.install();
        resetRunState();
        searchState.swapPlaced = false;
        generatorState.locked[course] = 1;
        // The counter already stands at the limit, although every line is free for the course.
        // Only the budget can prevent the placement.
        searchState.swapCallCount = generatorState.callLimit;
        randomState = 5;
        randomSwap(course, 1);
        QVERIFY(!searchState.swapPlaced);
        QCOMPARE(generatorState.activityLine[course], -1);
        // An unchanged state shows that the call returned before shuffling; the unchanged counter
        // shows that it was not counted either.
        QCOMPARE(randomState, quint32(5));
        QCOMPARE(searchState.swapCallCount, generatorState.callLimit);
    }

    void equalCountsAreAttemptedInReverseShuffledOrder()
    {
        GroupBuilder group(3);
        const int a = group.course({.teacher = "T"});
        const int b = group.course({.teacher = "T"});
        const int c = group.course({.teacher = "T"});
        const int d = group.course({.teacher = "T"});
        group.install();
        generatorState.model.activities[a].candidateSlots = {a * 3 + 0};
        generatorState.model.activities[b].candidateSlots = {b * 3 + 1};
        // Each of the three courses can only stay in its own line, so every slot of d has exactly
        // one occupant and every attempt fails. With equal counts, only the shuffle decides the
        // order.
        onlySlots(c, {c * 3 + 2});
        resetRunState();
        place(a, 0, a);
        place(b, 1, b);
        place(c, 2, c);
        randomState = 99;
        QList<int> shuffled = generatorState.model.activities.at(d).candidateSlots;
        shuffleSlots(shuffled.data(), int(shuffled.size()));
        // The same seed again, so that the search repeats the shuffle just predicted.
        randomState = 99;
        searchState.swapPlaced = false;
        generatorState.locked[d] = 1;
        searchState.swapCallCount = 0;
        randomSwap(d, 1);
        // The slot order is kept in one row of slotCount entries per depth; depth 1 starts after
        // the row of depth 0. The row can still be read after the search has failed.
        const int* order = searchState.slotOrder.data() + 1 * searchState.slotCount;
        QList<int> attempted(order, order + 3);
        // The shuffled list is turned round before comparing, since slots with equal counts are
        // taken from its end.
        std::reverse(shuffled.begin(), shuffled.end());
        QCOMPARE(attempted, shuffled);
    }

    void depthZeroChoosesTheLeastDisplacedSlot()
    {
        // The student can take (c1, 0), which displaces p (once displaced
        // before), or (c2, 1), which displaces q and r (never displaced).
        GroupBuilder group(2);
        const int c1 = group.course({.subject = "M"});
        const int c2 = group.course({.subject = "M", .maxStudents = 1});
        const int c3 = group.course({.subject = "E"});
        const int c4 = group.course({.subject = "F"});
        const int s0 = group.student("A_a_1");
        const int s1 = group.student("B_b_2");
        const int student = group.election(s0, {c1, c2});
        const int p = group.election(s0, {c3});
        const int q = group.election(s0, {c4});
        const int r = group.election(s1, {c2});
        group.install();
        const int lines = generatorState.lineCount;
        // The student has only these two slots, and each occupant below only the one it already
        // has. No displacement can succeed, so the search must end with a choice.
        generatorState.model.activities[student].candidateSlots = {c1 * lines + 0, c2 * lines + 1};
        generatorState.model.activities[p].candidateSlots = {c3 * lines + 0};
        generatorState.model.activities[q].candidateSlots = {c4 * lines + 1};
        onlySlots(r, {c2 * lines + 1});
        resetRunState();
        place(c1, 0, c1);
        place(c2, 1, c2);
        place(c3, 0, c3);
        place(c4, 1, c4);
        place(p, 0, c3);
        place(q, 1, c4);
        place(r, 1, c2);
        // Gives p one earlier displacement. The slot of p has fewer occupants, one against two,
        // but the history counts more and (c2, 1) has to win.
        recordDisplacement(p);
        // The choice has to be the same for every seed, as there is no tie to draw.
        for (quint32 seed = 1; seed < 8; ++seed) {
            randomState = seed;
            placeAtTopLevel(student);
            QVERIFY(!searchState.swapPlaced);
            // Occupied slots are not impossible ones: the search failed but leaves a choice for a
            // forced placement.
            QVERIFY(!searchState.impossibleFlag);
            QCOMPARE(searchState.chosenCourse, c2);
            QCOMPARE(searchState.chosenLine, 1);
            QCOMPARE(searchState.lastDisplaced, (QList<int>{q, r}));
            generatorState.locked[student] = 0;
        }
    }

    void depthZeroTieIsDrawn()
    {
        // Two slots of one line list the same occupant: everything ties and
        // one draw decides.
        GroupBuilder group(2);
        const int c1 = group.course({.subject = "M"});
        const int c2 = group.course({.subject = "M"});
        const int c3 = group.course({.subject = "E"});
        const int s0 = group.student("A_a_1");
        const int student = group.election(s0, {c1, c2});
        const int p = group.election(s0, {c3});
        group.install();
        const int lines = generatorState.lineCount;
        generatorState.model.activities[student].candidateSlots = {c1 * lines + 0, c2 * lines + 0};
        onlySlots(p, {c3 * lines + 0});
        resetRunState();
        place(c1, 0, c1);
        place(c2, 0, c2);
        place(c3, 0, c3);
        place(p, 0, c3);
        QSet<int> chosen;
        for (quint32 seed = 1; seed < 40; ++seed) {
            // Two shuffle draws and the tie draw, then one shuffle draw for
            // each failed attempt to place the occupant again.
            randomState = seed;
            // Two slots shuffled, one tie drawn and two failed attempts for p with its single
            // slot: 2 + 1 + 2 = 5 draws. One draw more or less in the search changes every later
            // result of a seed.
            for (int draw = 0; draw < 5; ++draw)
                random(1);
            const quint32 expectedState = randomState;
            randomState = seed;
            placeAtTopLevel(student);
            QCOMPARE(randomState, expectedState);
            QCOMPARE(searchState.lastDisplaced, QList<int>{p});
            chosen.insert(searchState.chosenCourse);
            generatorState.locked[student] = 0;
        }
        // Over the 39 seeds both courses have to come up, otherwise the tie would not really be
        // drawn.
        QCOMPARE(chosen, (QSet<int>{c1, c2}));
    }

    void slotIdsReachTheConflictCourseAtTheLimits()
    {
        // 128 courses, 21 lines and the extra line: the extra line's slot is
        // 128 * 22 + 21, the largest slot id a group can have.
        GroupBuilder group(21, 1);
        // The courses get the indices 0 to 127, so the extra line's own course has index 128, one
        // past the last real one.
        for (int c = 0; c < GeneratorLimits::courses; ++c)
            group.course({.maxStudents = 0});
        const int student = group.election(group.student("A_a_1"), {127});
        group.install();
        resetRunState();
        const int extraSlot = 2837;
        QCOMPARE(generatorState.model.activities.at(student).candidateSlots.last(), extraSlot);
        // Ids start at 0, so the number of slots is one more than the largest id: 2838.
        QCOMPARE(searchState.slotCount, extraSlot + 1);
        // The full course leaves the extra line as the one free slot.
        placeAtTopLevel(student);
        QVERIFY(searchState.swapPlaced);
        // A count of 0 means that nobody has to be displaced, so the slot is free.
        QCOMPARE(searchState.countAt(0, extraSlot), 0);
        QCOMPARE(generatorState.activityCourse[student], generatorState.conflictCourse);
        QCOMPARE(generatorState.activityLine[student], generatorState.conflictLine);
        // Done while the student sits in the largest slot, so that recording and reading a
        // displacement is also tried at the end of the id range.
        recordDisplacement(student);
        QCOMPARE(generatorState.currentWeight(student), 1);
    }

    void generatedGroupsKeepTheTablesThroughEveryPlacement_data()
    {
        QTest::addColumn<RandomDatasetOptions>("options");
        // As many elections per student as lines: the search has to displace.
        QTest::newRow("teachers, rooms, same-line groups, not together")
            << RandomDatasetOptions{.seed = 31,
                                    .lines = 5,
                                    .students = 40,
                                    .electionsPerStudent = 5,
                                    .sameLineGroups = 1,
                                    .notTogetherPairs = 6};
        QTest::newRow("extra line, course conflicts, two-line subject")
            << RandomDatasetOptions{.seed = 32,
                                    .lines = 6,
                                    .students = 40,
                                    .electionsPerStudent = 5,
                                    .twoLineSubject = true,
                                    .sameLineGroups = 1,
                                    .notTogetherPairs = 6,
                                    .desires = 30,
                                    .maxSubjectConflicts = 3,
                                    .maxCourseConflicts = 2};
        QTest::newRow("line limits and minimum sizes")
            << RandomDatasetOptions{.seed = 33,
                                    .lines = 5,
                                    .students = 40,
                                    .electionsPerStudent = 5,
                                    .sameLineGroups = 1,
                                    .notTogetherPairs = 6,
                                    .limitCoursesPerLine = true,
                                    .oneCoursePerLineSubject = true,
                                    .minimumSizes = true};
    }
    void generatedGroupsKeepTheTablesThroughEveryPlacement()
    {
        // Runs placements as the run loop does; every failed one must leave
        // the tables as they were, every successful one as its lines give.
        QFETCH(RandomDatasetOptions, options);
        DatabaseFixture db;
        DatasetBuilder builder;
        addRandomGroup(builder, options);
        const PreparedGroup prepared(builder.id(), QString::number(options.hours));
        // An empty log means that the preparation had nothing to report; otherwise the placements
        // below would not test what the options describe.
        QVERIFY2(prepared.log().isEmpty(), qPrintable(prepared.log()));
        GeneratorState& g = generatorState;
        const int n = g.model.size();
        int failed = 0;
        for (quint32 seed = 1; seed <= 6; ++seed) {
            randomState = seed * 104729;
            resetRunState();
            int k = 0;
            // A forced placement sets k anew, so k alone does not guarantee an end; the second
            // condition stops after four steps per activity.
            for (int step = 0; k < n && step < 4 * n; ++step) {
                // Starts each step from tables derived from the placed activities, so that the
                // differences tolerated after a success, or traces of a forced placement, are not
                // carried into the snapshot.
                rebuildOccupancy(k);
                const Snapshot before = Snapshot::take();
                const int a = g.activityOrder[k];
                placeAtTopLevel(a);
                if (searchState.swapPlaced) {
                    ++k;
                    const QString differs = derivedTablesDiffer(k);
                    QVERIFY2(differs.isEmpty(), qPrintable(differs));
                    continue;
                }
                Snapshot after = Snapshot::take();
                QVERIFY(after.locked[a]);
                after.locked[a] = 0;
                QVERIFY(after == before);
                ++failed;
                // An impossible activity leaves no chosen slot that could be forced, so this seed
                // ends here and the next one starts afresh.
                if (searchState.impossibleFlag)
                    break;
                // Uses the slot that the failed search has just chosen, so no other search may
                // come between. The value returned says where in the order to go on.
                k = forcePlacement(k);
            }
        }
        // Success in every step would leave the rollback untested without anyone noticing; the
        // datasets are crowded so that this does not happen.
        QVERIFY2(failed > 0, "no placement failed, so no rollback was compared");
    }

    void displacementSucceedsThroughADeeperLevel()
    {
        // The course must take line 0 (its only slot) from a course of the
        // same teacher, which moves to line 1 with its student.
        GroupBuilder group(2);
        const int mover = group.course({.teacher = "T"});
        const int newcomer = group.course({.teacher = "T"});
        // The student elects only the mover, so the one place it can go after the move is the
        // mover's new line.
        const int student = group.election(group.student("A_a_1"), {mover});
        group.install();
        onlySlots(newcomer, {newcomer * 2 + 0});
        resetRunState();
        place(mover, 0, mover);
        place(student, 0, mover);
        placeAtTopLevel(newcomer);
        QVERIFY(searchState.swapPlaced);
        QCOMPARE(generatorState.activityLine[newcomer], 0);
        QCOMPARE(generatorState.activityLine[mover], 1);
        // The student is displaced (it sat in the moving course's old line)
        // and comes back into its course's new line.
        QCOMPARE(generatorState.activityLine[student], 1);
        QCOMPARE(generatorState.activityCourse[student], mover);
        // A success keeps the lock of the displaced course, whereas a failed attempt gives such
        // locks back.
        QVERIFY(generatorState.locked[mover]);
    }
};

NORVAK_TEST_MAIN(GeneratorSearchTest)
#include "tst_generator_search.moc"
