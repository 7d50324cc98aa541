/*
 * Checks how evaluateSlot judges single slots: the number of activities that would have to move,
 * their list, and the random draws spent. A row holds a scenario function that sets up the global
 * generatorState through fresh() and names an activity, course, line and depth. rules() runs it,
 * seeds the random source, evaluates the slot, reads count and list from searchState and finds the
 * draws by replaying the source from the seed. Scenarios run one by one inside rules(), since they
 * share that global state. Two more tests cover the choice of a student to displace and a course
 * that two rules list.
 */
#include "generation/DisplacementSearch.h"
#include "generation/GeneratorState.h"
#include "generation/SlotEvaluation.h"
#include "support/Capture.h"
#include "support/GroupBuilder.h"
#include "support/TestMain.h"

#include <functional>

namespace {

// What a scenario asks: evaluate this slot for this activity at this depth.
struct Evaluation {
    // A course is evaluated by giving its index as both activity and course. For an election,
    // course is the one it would join.
    int activity = -1;
    int course = -1;
    int line = -1;
    int depth = 0;
};

using Scenario = std::function<Evaluation()>;

// The number of draws of the random source since the given state.
int drawsSince(quint32 start)
{
    // Replays the source from start until it reaches the present state. This relies on a draw
    // moving the state in the same way whatever its range, so random(1) can stand in for the real
    // draws. On a match randomState is back at the value it had on entry.
    const quint32 now = randomState;
    randomState = start;
    for (int draws = 0; draws < 100; ++draws) {
        if (randomState == now)
            return draws;
        random(1);
    }
    // No match within the replay, and -1 equals no expected number, so the row fails.
    return -1;
}

// Two courses of subject M and one of E, four regular lines, three students.
struct Basic {
    GroupBuilder group{4};
    // The activity indexes follow the order of adding, and the rows expect them as plain numbers:
    // m1 = 0, m2 = 1, e1 = 2, a0 = 3, a1 = 4, a2 = 5, b0 = 6. Adding a course or election in
    // between would shift these numbers.
    int m1, m2, e1;
    int s0, s1, s2;
    int a0, a1, a2; // elections of M by s0, s1, s2
    int b0;         // election of E by s0

    explicit Basic(GroupCourse first = {}, GroupCourse second = {}, int maxSubjectConflicts = 0,
                   int maxCourseConflicts = 0)
        : group(4, maxSubjectConflicts, maxCourseConflicts)
    {
        m1 = group.course(first);
        m2 = group.course(second);
        e1 = group.course({.subject = "E"});
        s0 = group.student("A_a_1");
        s1 = group.student("B_b_2");
        s2 = group.student("C_c_3");
        a0 = group.election(s0, {m1, m2});
        a1 = group.election(s1, {m1, m2});
        a2 = group.election(s2, {m1, m2});
        b0 = group.election(s0, {e1});
    }
    void install(bool careDesired = true)
    {
        group.install(careDesired);
        resetRunState();
    }
};

// An aggregate, so that a row can write just the leading values: {{}, {}, 0, 1} leaves both M
// courses plain, allows no subject conflict and one course conflict. first goes to m1 and second
// to m2.
struct BasicArguments {
    GroupCourse first = GroupCourse();
    GroupCourse second = GroupCourse();
    int maxSubjectConflicts = 0;
    int maxCourseConflicts = 0;
};

// The group of the running scenario, built, extended and installed anew.
Basic& fresh(const BasicArguments& arguments = {},
             const std::function<void(Basic&)>& beforeInstall = {})
{
    // Static because the scenarios work on the returned reference; the assignment replaces the
    // whole group, so nothing added by an earlier row remains.
    static Basic current;
    current = Basic(arguments.first, arguments.second, arguments.maxSubjectConflicts,
                    arguments.maxCourseConflicts);
    // Additions come before install(), so that the installed group holds them. An empty
    // std::function must not be called, hence the test.
    if (beforeInstall)
        beforeInstall(current);
    current.install();
    return current;
}

// Two more elections of M, activities 7 (by s1) and 8 (by s2), each desiring m2.
void addDesiresOfM2(Basic& built)
{
    // s1 and s2 now have two elections of M each. The rows that use these leave a1 and a2
    // unplaced, so no student is busy and only the desires matter.
    built.group.election(built.s1, {built.m1, built.m2}, built.m2);
    built.group.election(built.s2, {built.m1, built.m2}, built.m2);
}

} // namespace

// Lets the test table hold a Scenario; it needs the complete alias and global scope.
Q_DECLARE_METATYPE(Scenario)

// The rules that judge a slot: which activities would have to move, when a
// slot is impossible, and how many random draws each rule makes.
class GeneratorEvaluationTest : public QObject {
    Q_OBJECT

private slots:
    void rules_data()
    {
        // The table is filled before the first row runs. The rows therefore store functions and
        // not finished states, which would overwrite one another in generatorState.
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("conflicts"); // checked when count < 6400
        QTest::addColumn<int>("draws");
        const int impossible = GeneratorLimits::impossible;

        QTest::newRow("free slot") << Scenario([] {
            Basic& b = fresh();
            placeCourse(b.m1, 1);
            return Evaluation{b.a0, b.m1, 1};
        }) << 0 << QList<int>{} << 0;

        QTest::newRow("student busy in the line") << Scenario([] {
            Basic& b = fresh();
            placeCourse(b.m1, 1);
            placeCourse(b.e1, 1);
            place(b.b0, 1, b.e1);
            return Evaluation{b.a0, b.m1, 1};
        }) << 1 << QList<int>{6} << 0;

        // The same clash as in the row before, but a fixed election cannot give way, so the slot
        // is ruled out instead of costing one move. Locked activities act alike in later rows.
        QTest::newRow("student busy with a fixed election") << Scenario([] {
            Basic& b = fresh();
            placeCourse(b.m1, 1);
            placeCourse(b.e1, 1);
            place(b.b0, 1, b.e1);
            generatorState.isFixed[b.b0] = 1;
            return Evaluation{b.a0, b.m1, 1};
        }) << impossible << QList<int>{} << 0;

        QTest::newRow("teacher busy") << Scenario([] {
            Basic& b = fresh({{.teacher = "T"}, {.teacher = "T"}});
            placeCourse(b.m2, 2);
            return Evaluation{b.m1, b.m1, 2};
        }) << 1 << QList<int>{1} << 0;

        QTest::newRow("teacher busy with a locked course") << Scenario([] {
            Basic& b = fresh({{.teacher = "T"}, {.teacher = "T"}});
            placeCourse(b.m2, 2);
            generatorState.locked[b.m2] = 1;
            return Evaluation{b.m1, b.m1, 2};
        }) << impossible << QList<int>{} << 0;

        // Only the course is listed, although a1 sits in it. The limits on courses per line
        // further down list a displaced course together with its students.
        QTest::newRow("room busy") << Scenario([] {
            Basic& b = fresh({{.room = "R"}, {.room = "R"}});
            placeCourse(b.m2, 2);
            place(b.a1, 2, b.m2);
            return Evaluation{b.m1, b.m1, 2};
        }) << 1 << QList<int>{1} << 0;

        QTest::newRow("course moving takes its students elsewhere along") << Scenario([] {
            Basic& b = fresh();
            placeCourse(b.m1, 0);
            place(b.a0, 0, b.m1);
            place(b.a1, 0, b.m1);
            place(b.m1, -1, -1); // taken out, its students stay
            return Evaluation{b.m1, b.m1, 2};
        }) << 2 << QList<int>{3, 4} << 0;

        QTest::newRow("course keeping its line keeps its students") << Scenario([] {
            Basic& b = fresh();
            placeCourse(b.m1, 0);
            place(b.a0, 0, b.m1);
            place(b.m1, -1, -1);
            return Evaluation{b.m1, b.m1, 0};
        }) << 0 << QList<int>{} << 0;

        QTest::newRow("joining a course in another line moves it with its students")
            << Scenario([] {
                   Basic& b = fresh();
                   placeCourse(b.m1, 1);
                   place(b.a1, 1, b.m1);
                   return Evaluation{b.a0, b.m1, 3};
               })
            << 2 << QList<int>{0, 4} << 0;

        QTest::newRow("joining an unplaced course") << Scenario([] {
            Basic& b = fresh();
            return Evaluation{b.a0, b.m1, 3};
        }) << 0 << QList<int>{} << 0;

        QTest::newRow("joining a fixed course in another line") << Scenario([] {
            Basic& b = fresh({{.fixedLine = 1}});
            placeCourse(b.m1, 1);
            return Evaluation{b.a0, b.m1, 3};
        }) << impossible << QList<int>{} << 0;

        QTest::newRow("not together in one course") << Scenario([] {
            Basic& b = fresh({}, [](Basic& built) { built.group.notTogether(built.s0, built.s1); });
            placeCourse(b.m1, 1);
            place(b.a1, 1, b.m1);
            return Evaluation{b.a0, b.m1, 1};
        }) << 1 << QList<int>{4} << 0;

        QTest::newRow("not together, other course of the line") << Scenario([] {
            Basic& b = fresh({}, [](Basic& built) { built.group.notTogether(built.s0, built.s1); });
            placeCourse(b.m1, 1);
            placeCourse(b.m2, 1);
            place(b.a1, 1, b.m2);
            return Evaluation{b.a0, b.m1, 1};
        }) << 0 << QList<int>{} << 0;

        // The full course and the not-together rule both name a1. The count stays 1, but the draw
        // of the full-course rule is still spent.
        QTest::newRow("a student listed by two rules is listed once") << Scenario([] {
            Basic& b = fresh({{.maxStudents = 1}},
                             [](Basic& built) { built.group.notTogether(built.s0, built.s1); });
            placeCourse(b.m1, 1);
            place(b.a1, 1, b.m1);
            return Evaluation{b.a0, b.m1, 1};
        }) << 1 << QList<int>{4} << 1;

        // a1 has been displaced once and a2 not yet, so at depth 0 the choice falls on a2 (5).
        QTest::newRow("full course at depth 0: least displaced student") << Scenario([] {
            Basic& b = fresh({{.maxStudents = 2}});
            placeCourse(b.m1, 1);
            place(b.a1, 1, b.m1);
            place(b.a2, 1, b.m1);
            recordDisplacement(b.a1);
            return Evaluation{b.a0, b.m1, 1};
        }) << 1 << QList<int>{5} << 1;

        // The last value is the depth. A draw is made even though a1 is the only candidate.
        QTest::newRow("full course deeper: any student, one draw") << Scenario([] {
            Basic& b = fresh({{.maxStudents = 1}});
            placeCourse(b.m1, 1);
            place(b.a1, 1, b.m1);
            return Evaluation{b.a0, b.m1, 1, 1};
        }) << 1 << QList<int>{4} << 1;

        // With a1 locked there is nobody to choose from, so the slot is impossible and no draw is
        // made.
        QTest::newRow("full course whose students may not move") << Scenario([] {
            Basic& b = fresh({{.maxStudents = 1}});
            placeCourse(b.m1, 1);
            place(b.a1, 1, b.m1);
            generatorState.locked[b.a1] = 1;
            return Evaluation{b.a0, b.m1, 1};
        }) << impossible << QList<int>{} << 0;

        // Compare "joining a course in another line": there the course would move with its
        // students, but a full course is refused outright.
        QTest::newRow("full course in another line") << Scenario([] {
            Basic& b = fresh({{.maxStudents = 1}});
            placeCourse(b.m1, 1);
            place(b.a1, 1, b.m1);
            return Evaluation{b.a0, b.m1, 2};
        }) << impossible << QList<int>{} << 0;

        // Three elections of M face two minimums of 2. With a0 as its third student m1 would leave
        // nobody for m2, so one of its students has to go. The single draw decides between a1 and
        // a2, so the expected 5 depends on the seed set in rules().
        QTest::newRow("seats missing to the minimums") << Scenario([] {
            Basic& b = fresh({{.minStudents = 2}, {.minStudents = 2}});
            placeCourse(b.m1, 0);
            place(b.a1, 0, b.m1);
            place(b.a2, 0, b.m1);
            return Evaluation{b.a0, b.m1, 0};
        }) << 1 << QList<int>{5} << 1;

        QTest::newRow("course below its minimum takes the student") << Scenario([] {
            Basic& b = fresh({{.minStudents = 2}, {.minStudents = 2}});
            placeCourse(b.m1, 0);
            placeCourse(b.m2, 1);
            place(b.a1, 0, b.m1);
            place(b.a2, 0, b.m1);
            return Evaluation{b.a0, b.m2, 1};
        }) << 0 << QList<int>{} << 0;

        QTest::newRow("same subject limit reached") << Scenario([] {
            Basic& b = fresh({{.maxPerLine = 1}, {.maxPerLine = 1}});
            placeCourse(b.m2, 2);
            place(b.a1, 2, b.m2);
            return Evaluation{b.m1, b.m1, 2};
        }) << 2 << QList<int>{1, 4} << 1;

        QTest::newRow("same subject limit with a fixed course") << Scenario([] {
            Basic& b = fresh({{.maxPerLine = 1}, {.fixedLine = 2, .maxPerLine = 1}});
            placeCourse(b.m2, 2);
            return Evaluation{b.m1, b.m1, 2};
        }) << impossible << QList<int>{} << 0;

        QTest::newRow("same subject below its limit") << Scenario([] {
            Basic& b = fresh({{.maxPerLine = 2}, {.maxPerLine = 2}});
            placeCourse(b.m2, 2);
            return Evaluation{b.m1, b.m1, 2};
        }) << 0 << QList<int>{} << 0;

        QTest::newRow("courses per line reached") << Scenario([] {
            Basic& b = fresh({}, [](Basic& built) { built.group.maxCoursesInLine(2, 1); });
            placeCourse(b.e1, 2);
            return Evaluation{b.m1, b.m1, 2};
        }) << 1 << QList<int>{2} << 1;

        QTest::newRow("courses per line counts fixed courses, draws among the others")
            << Scenario([] {
                   Basic& b = fresh({}, [](Basic& built) { built.group.maxCoursesInLine(2, 2); });
                   placeCourse(b.e1, 2);
                   generatorState.isFixed[b.e1] = 1;
                   placeCourse(b.m2, 2);
                   place(b.a1, 2, b.m2);
                   return Evaluation{b.m1, b.m1, 2};
               })
            << 2 << QList<int>{1, 4} << 1;

        // A limit of 0 means no limit, not an empty line.
        QTest::newRow("courses per line without limit") << Scenario([] {
            Basic& b = fresh({}, [](Basic& built) { built.group.maxCoursesInLine(2, 0); });
            placeCourse(b.e1, 2);
            return Evaluation{b.m1, b.m1, 2};
        }) << 0 << QList<int>{} << 0;

        QTest::newRow("same-line mate elsewhere") << Scenario([] {
            Basic& b = fresh({}, [](Basic& built) { built.group.sameLine({built.m1, built.e1}); });
            placeCourse(b.e1, 3);
            return Evaluation{b.m1, b.m1, 1};
        }) << 1 << QList<int>{2} << 0;

        QTest::newRow("same-line mate in the line") << Scenario([] {
            Basic& b = fresh({}, [](Basic& built) { built.group.sameLine({built.m1, built.e1}); });
            placeCourse(b.e1, 1);
            return Evaluation{b.m1, b.m1, 1};
        }) << 0 << QList<int>{} << 0;

        QTest::newRow("two-line halves in courses that are no pair") << Scenario([] {
            Basic& b = fresh();
            // a0 and a1 stand for the two halves of one election, m1 and m2
            // for the halves of one course; e1 is no half of m1.
            pairTwins(b.a0, b.a1);
            // a1 sits in m1, the very half that a0 is to join, where it would have to be in m2. a0
            // and a1 belong to different students, so the busy-student rule adds nothing.
            pairTwins(b.m1, b.m2);
            placeCourse(b.m1, 0);
            placeCourse(b.m2, 2);
            place(b.a1, 0, b.m1);
            return Evaluation{b.a0, b.m1, 0};
        }) << 1 << QList<int>{4} << 0;

        QTest::newRow("two-line halves in the two halves of one course") << Scenario([] {
            Basic& b = fresh();
            pairTwins(b.a0, b.a1);
            pairTwins(b.m1, b.m2);
            placeCourse(b.m1, 0);
            placeCourse(b.m2, 2);
            place(b.a1, 2, b.m2);
            return Evaluation{b.a0, b.m1, 0};
        }) << 0 << QList<int>{} << 0;

        // One course conflict is allowed and activity 7 uses it up by sitting in m1 instead of m2.
        // Activity 8 in m1 would be the second, so 7 is listed; in m2, its desired course, 8 costs
        // nothing.
        QTest::newRow("course conflicts at their limit") << Scenario([] {
            Basic& b = fresh({{}, {}, 0, 1}, addDesiresOfM2);
            placeCourse(b.m1, 0);
            place(7, 0, b.m1); // the first desire, not granted
            return Evaluation{8, b.m1, 0};
        }) << 1 << QList<int>{7} << 1;

        QTest::newRow("desired course adds no course conflict") << Scenario([] {
            Basic& b = fresh({{}, {}, 0, 1}, addDesiresOfM2);
            placeCourse(b.m1, 0);
            placeCourse(b.m2, 1);
            place(7, 0, b.m1);
            return Evaluation{8, b.m2, 1};
        }) << 0 << QList<int>{} << 0;

        // Activity 7 is in no regular course at all, yet its missed desire uses up the one allowed
        // course conflict.
        QTest::newRow("a desire missed in the extra line counts as a course conflict")
            << Scenario([] {
                   Basic& b = fresh({{}, {}, 1, 1}, addDesiresOfM2);
                   placeCourse(b.m1, 0);
                   place(7, generatorState.conflictLine, generatorState.conflictCourse);
                   return Evaluation{8, b.m1, 0};
               })
            << 1 << QList<int>{7} << 1;

        QTest::newRow("extra line with room at depth 0") << Scenario([] {
            Basic& b = fresh({{}, {}, 1});
            return Evaluation{b.a0, generatorState.conflictCourse, generatorState.conflictLine};
        }) << 0 << QList<int>{} << 0;

        QTest::newRow("full extra line lists a random member") << Scenario([] {
            Basic& b = fresh({{}, {}, 1});
            place(b.a1, generatorState.conflictLine, generatorState.conflictCourse);
            return Evaluation{b.a0, generatorState.conflictCourse, generatorState.conflictLine};
        }) << 1 << QList<int>{4} << 1;

        // The extra line is empty and has room for one, so the depth alone makes the difference to
        // "extra line with room at depth 0".
        QTest::newRow("extra line deeper") << Scenario([] {
            Basic& b = fresh({{}, {}, 1});
            return Evaluation{b.a0, generatorState.conflictCourse, generatorState.conflictLine, 1};
        }) << impossible << QList<int>{} << 0;

        QTest::newRow("conflict course in a regular line") << Scenario([] {
            Basic& b = fresh({{}, {}, 1});
            return Evaluation{b.a0, generatorState.conflictCourse, 0};
        }) << impossible << QList<int>{} << 0;

        // The extra line has a free place, but going there would also miss the desire of 8 for m2.
        // The course conflict limit therefore still lists 7.
        QTest::newRow("extra line while course conflicts are at their limit") << Scenario([] {
            Basic& b = fresh({{}, {}, 1, 1}, addDesiresOfM2);
            placeCourse(b.m1, 0);
            place(7, 0, b.m1);
            return Evaluation{8, generatorState.conflictCourse, generatorState.conflictLine};
        }) << 1 << QList<int>{7} << 1;

        // m1 is full, which would cost a draw, but the fixed b0 of the same student already rules
        // the slot out. Expecting 0 draws pins the order of the rules, since an extra draw would
        // change the later random choices of a run.
        QTest::newRow("an impossible rule stops before later draws") << Scenario([] {
            Basic& b = fresh({{.maxStudents = 1}});
            placeCourse(b.m1, 1);
            placeCourse(b.e1, 1);
            place(b.a1, 1, b.m1);
            place(b.b0, 1, b.e1);
            generatorState.isFixed[b.b0] = 1;
            return Evaluation{b.a0, b.m1, 1};
        }) << impossible << QList<int>{} << 0;
    }
    void rules()
    {
        QFETCH(Scenario, scenario);
        QFETCH(int, count);
        QFETCH(QList<int>, conflicts);
        QFETCH(int, draws);
        const Evaluation e = scenario();
        // Seeded after the scenario, so that draws made while setting up do not count and rows
        // with a choice give the same list in each run.
        const quint32 start = randomState = 2463534242u;
        const int slot = e.course * generatorState.lineCount + e.line;
        evaluateSlot(e.activity, slot, e.depth);
        QCOMPARE(searchState.countAt(e.depth, slot), count);
        // An impossible slot has no meaningful list to compare. Otherwise the order counts too, so
        // a displaced course has to come before its students.
        if (count < GeneratorLimits::impossible) {
            const std::vector<int>& list = searchState.conflictsAt(e.depth, slot);
            QCOMPARE(QList<int>(list.begin(), list.end()), conflicts);
        }
        QCOMPARE(drawsSince(start), draws);
    }

    void pickPrefersTheLeastDisplacedAtDepthZero()
    {
        Basic b({.maxStudents = 3});
        b.install();
        placeCourse(b.m1, 1);
        place(b.a1, 1, b.m1);
        place(b.a2, 1, b.m1);
        place(b.a0, 1, b.m1);
        // a0 and a2 have now been displaced once each and a1 never.
        recordDisplacement(b.a0);
        recordDisplacement(b.a2);
        // Only a1 has weight 0: it is chosen whatever the draw gives.
        for (quint32 seed = 1; seed < 20; ++seed) {
            randomState = seed;
            std::vector<int> list;
            QVERIFY(pickStudentToDisplace(0, b.b0, b.m1, 1, list));
            QCOMPARE(list, std::vector<int>{b.a1});
        }
        // The pick falls on a1 again, which the list already holds. The call still reports
        // success, so true means that a student was found, not that the list grew.
        std::vector<int> list{b.a1};
        QVERIFY(pickStudentToDisplace(0, b.b0, b.m1, 1, list));
        QCOMPARE(list, std::vector<int>{b.a1}); // already listed: not again
        QVERIFY(!pickStudentToDisplace(0, b.b0, b.m1, 2, list));
    }

    void sameSubjectRepeatWritesItsDebugText()
    {
        // The course drawn by the limit is already listed (here through its
        // shared teacher).
        Basic b({.teacher = "T", .maxPerLine = 1}, {.teacher = "T", .maxPerLine = 1});
        // Both M courses share a teacher and allow one course per line. The teacher rule lists m2
        // first, then the subject limit draws it again as the only candidate, so no seed is
        // needed.
        b.install();
        placeCourse(b.m2, 2);
        // The capture has to exist before evaluateSlot writes its text.
        MessageCapture messages;
        evaluateSlot(b.m1, b.m1 * generatorState.lineCount + 2, 0);
        QVERIFY(messages.contains("This happen because of a room or teacher?!"));
        // The repeated course is counted once, and it has no students that could add to the count.
        QCOMPARE(searchState.countAt(0, b.m1 * generatorState.lineCount + 2), 1);
    }
};

NORVAK_TEST_MAIN(GeneratorEvaluationTest)
#include "tst_generator_evaluation.moc"
