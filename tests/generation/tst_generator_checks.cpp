/*
 * Breaks a small sound placement in one way at a time and compares, character for character, what
 * checkGroupResult writes about it. A data row carries a function that does the damage; the test
 * builds a new Fixture, installs it, lets that function change the placement or the maps, runs the
 * checks and reads checksText and moreThanOneConflict from the RunContext. The placement lives in
 * the global generatorState and install() places it anew, so the damage has to come after
 * install(). A second test starts with text already in checksText and expects the new text behind
 * it.
 */
#include "generation/GeneratorState.h"
#include "generation/ResultChecks.h"
#include "support/GroupBuilder.h"
#include "support/TestMain.h"

#include <functional>

namespace {

// Three courses (rooms R1, R1, R2; teachers T1, T2, T1), two students with
// two elections each, three lines and the extra line.
struct Fixture {
    GroupBuilder group{3, 3};
    // Activity indexes: the courses are added first and the elections follow them, and both index
    // activityLine directly. s0 and s1 are student indexes instead, as studentsNotTogether uses
    // them.
    int c0, c1, c2;
    int s0, s1;
    int a0, a1; // s0: M, E
    int b0, b1; // s1: M, E

    Fixture()
    {
        c0 = group.course({.subject = "M", .teacher = "T1", .room = "R1", .fixedLine = 0});
        c1 = group.course({.subject = "M", .teacher = "T2", .room = "R1"});
        c2 = group.course({.subject = "E", .teacher = "T1", .room = "R2"});
        s0 = group.student("Ann_Lee_2008");
        s1 = group.student("Bob_Ray_2009");
        a0 = group.election(s0, {c0, c1});
        a1 = group.election(s0, {c2});
        b0 = group.election(s1, {c0, c1});
        b1 = group.election(s1, {c2});
    }

    // Installs the group with its maps and a sound placement.
    RunContext& install(bool care = true)
    {
        RunContext& run = group.install();
        // Courses go by the ids 101 to 103 here and elections by 1 to 4, two to a student. The
        // mapped student names are spelled unlike those given to the builder, so an expected text
        // shows which of the two a message uses.
        run.maps.courseName = {{101, "M1"}, {102, "M2"}, {103, "E1"}};
        // Without care the room and teacher maps get no entries, and a shared room or teacher then
        // goes unreported. Rows that test another rule use this to keep such clashes out of their
        // text.
        if (care) {
            run.maps.courseRoom = {{101, "R1"}, {102, "R1"}, {103, "R2"}};
            run.maps.courseTeacher = {{101, "T1"}, {102, "T2"}, {103, "T1"}};
        }
        run.maps.electionStudentName = {
            {1, "Lee Ann 2008"}, {2, "Lee Ann 2008"}, {3, "Ray Bob 2009"}, {4, "Ray Bob 2009"}};
        resetRunState();
        place(c0, 0, c0);
        place(c1, 1, c1);
        place(c2, 2, c2);
        place(a0, 0, c0);
        place(a1, 2, c2);
        place(b0, 1, c1);
        place(b1, 2, c2);
        return run;
    }
};

using Breakage = std::function<void(Fixture&, RunContext&)>;

} // namespace

// The test table stores its values by meta type. The macro has to stand at global scope, behind
// the alias.
Q_DECLARE_METATYPE(Breakage)

// The result checks report each kind of broken placement.
class GeneratorChecksTest : public QObject {
    Q_OBJECT

private slots:
    void checks_data()
    {
        // A value must have exactly the type of its column, so the rows wrap their lambdas in
        // Breakage; a plain string literal is taken as a QString.
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<bool>("care");
        QTest::addColumn<QString>("checks");
        QTest::addColumn<QStringList>("moreThanOneConflict");

        QTest::newRow("sound placement")
            << Breakage([](Fixture&, RunContext&) {}) << true << QString() << QStringList();
        QTest::newRow("room twice in a line") << Breakage([](Fixture& f, RunContext&) {
            place(f.b0, -1, -1);
            place(f.c1, 0, f.c1);
        }) << true << "Rooms check FAILED.\nR1\n\n\n"
                                              << QStringList();
        QTest::newRow("room twice without care") << Breakage([](Fixture& f, RunContext&) {
            place(f.b0, -1, -1);
            place(f.c1, 0, f.c1);
        }) << false << QString() << QStringList();
        QTest::newRow("teacher twice in a line") << Breakage([](Fixture& f, RunContext&) {
            place(f.a1, -1, -1);
            place(f.b1, -1, -1);
            place(f.c2, 0, f.c2);
        }) << true << "Teachers check FAILED.\nT1\n\n\n"
                                                 << QStringList();
        // The room is named once for each use beyond the first: three courses in R1 give two
        // lines. T1 teaches two of the three and is named once.
        QTest::newRow("room of three courses in one line")
            << Breakage([](Fixture& f, RunContext& run) {
                   run.maps.courseRoom[103] = "R1";
                   place(f.a1, -1, -1);
                   place(f.b0, -1, -1);
                   place(f.b1, -1, -1);
                   place(f.c1, 0, f.c1);
                   place(f.c2, 0, f.c2);
               })
            << true << "Rooms check FAILED.\nR1\nR1\n\n\nTeachers check FAILED.\nT1\n\n\n"
            << QStringList();
        // The impossible case is reported per course, twice by the room check and twice by the
        // teacher check. R1 follows because both courses use it; their teachers differ, so no
        // teacher is named.
        QTest::newRow("courses in the extra line")
            << Breakage([](Fixture& f, RunContext&) {
                   // Set directly: no move puts a course there.
                   place(f.a0, -1, -1);
                   place(f.b0, -1, -1);
                   generatorState.activityLine[f.c0] = generatorState.conflictLine;
                   generatorState.activityLine[f.c1] = generatorState.conflictLine;
               })
            << true
            << "There are rooms with more than 1 conflict.\n"
               "BUG?! This should be impossible!\nBUG?! This should be impossible!\nR1\n\n\n"
               "BUG?! This should be impossible!\nBUG?! This should be impossible!\n\n\n"
            << QStringList();
        QTest::newRow("student twice in a line")
            << Breakage([](Fixture& f, RunContext&) { place(f.a1, 0, f.c2); }) << true
            << "Students check FAILED.\nLee Ann 2008\n\n\n"
               "Students check FAILED! Student is not in the correct course: Lee Ann 2008 "
               "in line 1.\n"
            << QStringList();
        QTest::newRow("student twice in the extra line") << Breakage([](Fixture& f, RunContext&) {
            place(f.a0, 3, generatorState.conflictCourse);
            place(f.a1, 3, generatorState.conflictCourse);
        }) << true << QString() << QStringList{"Lee Ann 2008\n"};
        QTest::newRow("not in its course's line")
            << Breakage([](Fixture& f, RunContext&) { place(f.b0, 2, f.c1); }) << true
            << "Students check FAILED.\nRay Bob 2009\n\n\n"
               "Students check FAILED! Student is not in "
               "the correct course: Ray Bob 2009 in line "
               "3.\n"
            << QStringList();
        QTest::newRow("course not allowed") << Breakage([](Fixture& f, RunContext&) {
            place(f.b1, 0, f.c0);
            place(f.b0, 1, f.c1);
        }) << true << "Course check FAILED!\n"
                                            << QStringList();
        QTest::newRow("fixed line left") << Breakage([](Fixture& f, RunContext&) {
            place(f.c0, 1, f.c0);
            place(f.a0, 1, f.c0);
        }) << false << "Fixed line check FAILED!\n"
                                         << QStringList();
        QTest::newRow("twins in one line") << Breakage([](Fixture& f, RunContext&) {
            pairTwins(f.a0, f.a1);
            pairTwins(f.c0, f.c2);
            place(f.a1, 0, f.c2);
            place(f.c2, 0, f.c2);
            place(f.b1, 0, f.c2);
            place(f.b0, 1, f.c1);
        }) << false
                                           << "Students check FAILED.\nLee Ann 2008\n\n\n"
                                              "Twin check FAILED! Twin is at the same time!\n"
                                              "Twin check FAILED! Twin is at the same time!\n"
                                              "Twin check FAILED! Twin is at the same time!\n"
                                              "Twin check FAILED! Twin is at the same time!\n"
                                           << QStringList();
        // a0 sits in c0, whose other half is now c1, but a1 sits in c2. Both halves are reported,
        // while the next two rows, with one half out of any regular course, expect a single
        // message.
        QTest::newRow("twins in courses that are no pair")
            << Breakage([](Fixture& f, RunContext&) {
                   pairTwins(f.a0, f.a1);
                   pairTwins(f.c0, f.c1);
               })
            << true
            << "Ann_Lee_2008 Twin check FAILED! Twin doesn't share the same course!\n"
               "Ann_Lee_2008 Twin check FAILED! Twin doesn't share the same course!\n"
            << QStringList();
        // Pairs a0 with a1 and c0 with c2, which fits the installed placement. The rows below copy
        // it by value, because their lambdas run after checks_data() has returned.
        const Breakage twoLineElection = [](Fixture& f, RunContext&) {
            pairTwins(f.a0, f.a1);
            pairTwins(f.c0, f.c2);
        };
        QTest::newRow("a half in the extra line") << Breakage([=](Fixture& f, RunContext& run) {
            twoLineElection(f, run);
            place(f.a1, 3, generatorState.conflictCourse);
        }) << true << "Ann_Lee_2008 Twin check FAILED! Twin doesn't share the same course!\n"
                                                  << QStringList();
        QTest::newRow("a half unplaced") << Breakage([=](Fixture& f, RunContext& run) {
            twoLineElection(f, run);
            place(f.a1, -1, -1);
        }) << true << "Ann_Lee_2008 Twin check FAILED! Twin doesn't share the same course!\n"
                                         << QStringList();
        // Moving b0 into c0 makes the students share M1 as well as E1. The relation is entered in
        // both directions, so two shared courses give four messages. The number at the end is the
        // line counted from 0.
        QTest::newRow("not together in one course")
            << Breakage([](Fixture& f, RunContext&) {
                   generatorState.model.studentsNotTogether[f.s0] = {f.s1};
                   generatorState.model.studentsNotTogether[f.s1] = {f.s0};
                   place(f.b0, 0, f.c0);
               })
            << true
            << "Not together check FAILED! Student Lee Ann 2008 and Bob_Ray_2009 have "
               "the same course M1 in line 1.\nLee Ann 2008 in line 1.\nBob_Ray_2009 0\n"
               "Not together check FAILED! Student Lee Ann 2008 and Bob_Ray_2009 have "
               "the same course E1 in line 3.\nLee Ann 2008 in line 3.\nBob_Ray_2009 2\n"
               "Not together check FAILED! Student Ray Bob 2009 and Ann_Lee_2008 have "
               "the same course M1 in line 1.\nRay Bob 2009 in line 1.\nAnn_Lee_2008 0\n"
               "Not together check FAILED! Student Ray Bob 2009 and Ann_Lee_2008 have "
               "the same course E1 in line 3.\nRay Bob 2009 in line 3.\nAnn_Lee_2008 2\n"
            << QStringList();
        QTest::newRow("second hours group shows run-on line numbers")
            << Breakage([](Fixture& f, RunContext& run) {
                   run.lineOffset = 9;
                   place(f.b0, 2, f.c1);
               })
            << true
            << "Students check FAILED.\nRay Bob 2009\n\n\n"
               "Students check FAILED! Student is not in the correct course: Ray Bob 2009 in "
               "line 11.\n"
            << QStringList();
    }
    void checks()
    {
        QFETCH(Breakage, breakage);
        QFETCH(bool, care);
        QFETCH(QString, checks);
        QFETCH(QStringList, moreThanOneConflict);
        Fixture fixture;
        RunContext& run = fixture.install(care);
        // The damage works on the installed state and on the maps in run, so it sits between
        // install() and the checks.
        breakage(fixture, run);
        checkGroupResult(run);
        QCOMPARE(run.checksText, checks);
        QCOMPARE(run.moreThanOneConflict, moreThanOneConflict);
    }

    // A later group's checks follow the earlier text, which stays whole.
    void checksAddUpOverGroups()
    {
        const auto checksAfterTeacherClash = [](const QString& earlier) {
            Fixture fixture;
            RunContext& run = fixture.install();
            run.checksText = earlier;
            place(fixture.c0, 2, fixture.c0);
            checkGroupResult(run);
            return run.checksText;
        };
        const QString alone = checksAfterTeacherClash(QString());
        QVERIFY(alone.startsWith("Teachers check FAILED.\n"));
        // Comparing the whole string shows both that the earlier text is kept and that it does not
        // change what is appended.
        QCOMPARE(checksAfterTeacherClash(QStringLiteral("earlier\n")), "earlier\n" + alone);
    }
};

NORVAK_TEST_MAIN(GeneratorChecksTest)
#include "tst_generator_checks.moc"
