/*
 * Checks what preparing an hours group leaves in the global generatorState and what it reports
 * through the run's log and error flag. One path builds the group in memory with GroupBuilder,
 * whose install() already applies the checks; the other writes rows with DatasetBuilder and loads
 * them through prepareHoursGroup(). Both write to the same global state, which the tests read
 * after the call and which a later preparation has to overwrite completely.
 */
#include "generation/GenerationData.h"
#include "generation/GeneratorState.h"
#include "generation/HoursGroupPreparation.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/GroupBuilder.h"
#include "support/TestMain.h"

namespace {

// The defaults give one course, one student and 2 - 1 = 1 election. Rows name only what they
// change, and their designated initializers have to keep the declaration order.
struct Sizes {
    int lines = 10;
    int subjectConflicts = 0;
    int courses = 1;
    int teachers = 0;
    int rooms = 0;
    int students = 1;
    int activities = 2; // courses + elections
};

// A group of the given sizes: the first courses carry the teachers and
// rooms, the elections spread over the students round robin.
GroupBuilder sizedGroup(const Sizes& sizes)
{
    GroupBuilder group(sizes.lines, sizes.subjectConflicts);
    // Teachers and rooms are handed out per course, so there cannot be more of them than courses;
    // a row with 129 teachers needs 129 courses too.
    for (int c = 0; c < sizes.courses; ++c) {
        GroupCourse course;
        if (c < sizes.teachers)
            course.teacher = QStringLiteral("T%1").arg(c);
        if (c < sizes.rooms)
            course.room = QStringLiteral("R%1").arg(c);
        group.course(course);
    }
    for (int s = 0; s < sizes.students; ++s)
        group.student(QStringLiteral("L_F_%1").arg(s));
    // A student with more elections than lines would be an error of its own, hence the spreading.
    // With 6400 activities and 128 courses there are 6272 elections: 768 students take 8 each,
    // 6144 in all, and 128 of them one more, so nobody exceeds 9 of the 22 lines.
    for (int e = 0; e < sizes.activities - sizes.courses; ++e)
        group.election(e % sizes.students, {e % sizes.courses});
    return group;
}

struct Prepared {
    QString log;
    bool error = false;
};

// Prepares one group of the dataset through the real loading.
Prepared prepare(int datasetId, const QString& group, bool careDesired = true)
{
    Prepared result;
    RunContext run;
    run.datasetId = datasetId;
    // The run writes straight into the result, which therefore has to be declared before it and
    // outlive it.
    run.log = &result.log;
    run.careTeachers = true;
    run.careRooms = true;
    run.careDesiredCourses = careDesired;
    GenerationData model;
    // The model is a local object, so the global pointer is set only around the call and cleared
    // before the function returns. The prepared numbers remain readable in generatorState.
    currentGenerationData = &model;
    prepareHoursGroup(run, group);
    currentGenerationData = nullptr;
    result.error = run.error;
    return result;
}

// With placeInto 0 the hours value forms its own group; another number moves it into that group,
// as 2 into 7 below.
HoursRow hoursRow(int hours, int maxLines, int placeInto = 0)
{
    HoursRow row;
    row.hours = hours;
    row.maxLines = maxLines;
    row.placeInto = placeInto;
    return row;
}

// The election names no course and fits through the same subject and hours. A call thus adds two
// activities to its hours group, and calls with different hours stay apart.
void addCourseWithElection(DatasetBuilder& builder, int hours, const QString& course,
                           const QString& teacher = QString())
{
    CourseRow row;
    row.subject = QStringLiteral("M");
    row.course = course;
    row.hours = hours;
    row.teacher = teacher;
    builder.course(row);
    ElectionRow election;
    election.lastName = QStringLiteral("Lee");
    election.firstName = QStringLiteral("Ann");
    election.birthday = QStringLiteral("2008");
    election.subject = QStringLiteral("M");
    election.hours = hours;
    builder.election(election);
}

} // namespace

// Test data columns need the type known to Qt's meta-type system. The macro has to stand outside
// any namespace, so it follows the unnamed one.
Q_DECLARE_METATYPE(Sizes)

// Preparing an hours group: its limits, the generator's size limits, the
// same-starting-time and timeslot checks, the random state and the order.
class GeneratorPreparationTest : public QObject {
    Q_OBJECT

private slots:
    // Each limit has a row exactly on it and one just above. Passing rows name the message as
    // well, because there it must be absent.
    void sizeLimits_data()
    {
        QTest::addColumn<Sizes>("sizes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("fails");
        const QString lines = "Impossible. Too many lines. Please contact the author.\n\n";
        const QString courses = "Impossible. Too many courses. Please contact the author.\n\n";
        const QString teachers = "Impossible. Too many teachers. Please contact the author.\n\n";
        const QString rooms = "Impossible. Too many rooms. Please contact the author.\n\n";
        const QString students = "Impossible. Too many students. Please contact the author.\n\n";
        const QString activities = "Impossible. Too many Electives. Please contact the author.\n\n";
        QTest::newRow("22 lines") << Sizes{.lines = 22} << lines << false;
        // Allowing subject conflicts costs an extra line: 21 + 1 = 22 still passes, 22 + 1 = 23
        // does not.
        QTest::newRow("21 lines and the extra line")
            << Sizes{.lines = 21, .subjectConflicts = 1} << lines << false;
        QTest::newRow("22 lines and the extra line")
            << Sizes{.lines = 22, .subjectConflicts = 1} << lines << true;
        QTest::newRow("23 lines") << Sizes{.lines = 23} << lines << true;
        QTest::newRow("128 courses")
            << Sizes{.courses = 128, .activities = 129} << courses << false;
        QTest::newRow("129 courses") << Sizes{.courses = 129, .activities = 130} << courses << true;
        QTest::newRow("128 teachers")
            << Sizes{.courses = 128, .teachers = 128, .activities = 129} << teachers << false;
        QTest::newRow("129 teachers")
            << Sizes{.courses = 129, .teachers = 129, .activities = 130} << teachers << true;
        QTest::newRow("128 rooms")
            << Sizes{.courses = 128, .rooms = 128, .activities = 129} << rooms << false;
        QTest::newRow("129 rooms")
            << Sizes{.courses = 129, .rooms = 129, .activities = 130} << rooms << true;
        QTest::newRow("768 students")
            << Sizes{.students = 768, .activities = 769} << students << false;
        QTest::newRow("769 students")
            << Sizes{.students = 769, .activities = 770} << students << true;
        QTest::newRow("6400 activities")
            << Sizes{.lines = 22, .courses = 128, .students = 768, .activities = 6400} << activities
            << false;
        QTest::newRow("6401 activities")
            << Sizes{.lines = 22, .courses = 128, .students = 768, .activities = 6401} << activities
            << true;
    }
    void sizeLimits()
    {
        QFETCH(Sizes, sizes);
        QFETCH(QString, message);
        QFETCH(bool, fails);
        GroupBuilder group = sizedGroup(sizes);
        RunContext& run = group.install();
        // The log is searched, not compared whole, since one row can break two limits: 129
        // teachers come with 129 courses.
        QCOMPARE(run.log->contains(message), fails);
        if (fails)
            QVERIFY(run.error);
        else
            QVERIFY2(!run.error, qPrintable(*run.log));
    }

    // A state outside the range is replaced by 1 with a note, without an error. The border lies
    // between 4294967294, which is replaced, and 4294967293, which is kept and leaves the log
    // empty.
    void randomStateRange_data()
    {
        QTest::addColumn<quint32>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<quint32>("after");
        QTest::newRow("0") << quint32(0) << "Seed is too low. Set to 1.\n\n" << quint32(1);
        QTest::newRow("4294967295") << quint32(4294967295u) << "Seed is too high. Set to 1.\n\n"
                                    << quint32(1);
        QTest::newRow("4294967294") << quint32(4294967294u) << "Seed is too high. Set to 1.\n\n"
                                    << quint32(1);
        QTest::newRow("4294967293") << quint32(4294967293u) << QString() << quint32(4294967293u);
    }
    void randomStateRange()
    {
        QFETCH(quint32, state);
        QFETCH(QString, message);
        QFETCH(quint32, after);
        // Has to be set before install(), which checks the state and corrects it in place.
        randomState = state;
        GroupBuilder group(3);
        RunContext& run = group.install();
        QCOMPARE(*run.log, message);
        QVERIFY(!run.error);
        QCOMPARE(randomState, after);
    }

    // 23 elections for 22 lines are one too many, and the message comes once for each of the 23,
    // not once for the student.
    void studentNeedingMoreLinesIsReportedPerActivity()
    {
        GroupBuilder group(22);
        const int course = group.course();
        const int student = group.student("Lee_Ann_2008");
        for (int e = 0; e < 23; ++e)
            group.election(student, {course});
        RunContext& run = group.install();
        QVERIFY(run.error);
        QCOMPARE(run.log->count("Impossible. Student Lee_Ann_2008 need more timeslots!\n"),
                 qsizetype(23));
    }

    // The pair is reported from both sides, 101 against 102 and then the reverse. In the teacher
    // row the courses share the room as well, but the expected log names only the teacher: that
    // clash keeps the room from being reported too.
    void sameStartingTimeClashes_data()
    {
        QTest::addColumn<bool>("sameTeacher");
        QTest::addColumn<QString>("log");
        QTest::newRow("teacher") << true
                                 << "Same starting time is impossible.\nCourse id=101 and "
                                    "id=102 have got the same teacher.\n Teacher=Ada\n\n"
                                    "Same starting time is impossible.\nCourse id=102 and "
                                    "id=101 have got the same teacher.\n Teacher=Ada\n\n";
        QTest::newRow("room") << false
                              << "Same starting time is impossible.\nCourse id=101 and "
                                 "id=102 have got the same room.\n Room=A1\n\n"
                                 "Same starting time is impossible.\nCourse id=102 and "
                                 "id=101 have got the same room.\n Room=A1\n\n";
    }
    void sameStartingTimeClashes()
    {
        QFETCH(bool, sameTeacher);
        QFETCH(QString, log);
        GroupBuilder group(4);
        const int first = group.course({.teacher = "Ada", .room = "A1"});
        const int second = group.course({.teacher = sameTeacher ? "Ada" : "Bo", .room = "A1"});
        group.sameLine({first, second});
        RunContext& run = group.install();
        QVERIFY(run.error);
        QCOMPARE(*run.log, log);
    }

    // Both groups ask for 5 course conflicts, but the number takes effect only where an election
    // desires a course. The second install() also has to replace the 0 left by the first.
    void withoutDesiresCourseConflictsAreOff()
    {
        GroupBuilder group(4, 0, 5);
        const int course = group.course();
        group.election(group.student("A_a_1"), {course});
        group.install();
        QCOMPARE(generatorState.maxCourseConflicts, 0);

        GroupBuilder desiring(4, 0, 5);
        const int wanted = desiring.course();
        desiring.election(desiring.student("A_a_1"), {wanted}, wanted);
        desiring.install();
        QCOMPARE(generatorState.maxCourseConflicts, 5);
    }

    // Builds 4 courses and 7 elections and checks their keys and the resulting order. A plain
    // course has 10000; teacher, room and fixed line together lift fixedFull by 1002. The two
    // three-choice elections of one student differ only in the desire, which is worth 2: 59
    // against 57. Courses come before elections, and the election with the fixed student, at 1009,
    // before the open ones.
    void priorityKeys()
    {
        GroupBuilder group(10);
        const int fixedFull = group.course({.teacher = "T", .room = "R", .fixedLine = 2});
        const int plain = group.course({.subject = "E"});
        const int mate = group.course({.subject = "F"});
        const int other = group.course({.subject = "F"});
        // other is set up like mate but without this link; it ends up behind plain, while mate
        // moves to the front with its partner.
        group.sameLine({fixedFull, mate});
        const int student = group.student("A_a_1");
        const int threeChoices = group.election(student, {plain, mate, other});
        const int desiring = group.election(student, {plain, mate, other}, mate);
        for (int e = 0; e < 4; ++e)
            group.election(student, {plain});
        const int fixedStudent = group.election(group.student("B_b_2"), {plain}, -1, 1);
        group.install();
        QCOMPARE(generatorState.sortKey[fixedFull], 11002);
        QCOMPARE(generatorState.sortKey[mate], 11002); // takes its mate's key
        QCOMPARE(generatorState.sortKey[plain], 10000);
        QCOMPARE(generatorState.sortKey[threeChoices], 57);
        QCOMPARE(generatorState.sortKey[desiring], 59);
        QCOMPARE(generatorState.sortKey[fixedStudent], 1009);
        // Descending keys, equal keys in index order.
        QCOMPARE(generatorState.activityOrder[0], fixedFull);
        QCOMPARE(generatorState.activityOrder[1], mate);
        QCOMPARE(generatorState.activityOrder[2], plain);
        QCOMPARE(generatorState.activityOrder[3], other);
        QCOMPARE(generatorState.activityOrder[4], fixedStudent);
        for (int p = 0; p < generatorState.model.size(); ++p)
            QCOMPARE(generatorState.orderPosition[generatorState.activityOrder[p]], p);
        // For the 11 activities here the limit is 22.
        QCOMPARE(generatorState.callLimit, 2 * generatorState.model.size());
    }

    void desiresCountOnlyWhenCaredAbout()
    {
        GroupBuilder group(10);
        const int a = group.course();
        const int b = group.course();
        const int desiring = group.election(group.student("A_a_1"), {a, b}, a);
        group.install(false);
        // 10 lines minus 2 choices give 8; the desired course adds nothing when install() is told
        // not to care.
        QCOMPARE(generatorState.sortKey[desiring], 10 - 2);
    }

    void limitsRowSetsTheLines()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        HoursRow hours = hoursRow(3, 6);
        hours.maxSubjectConflicts = 2;
        hours.maxCourseConflicts = 4;
        builder.hours(hours);
        addCourseWithElection(builder, 3, "M1");
        const Prepared prepared = prepare(builder.id(), "3");
        QVERIFY2(!prepared.error, qPrintable(prepared.log));
        QCOMPARE(generatorState.lineCount, 7);
        QCOMPARE(generatorState.conflictLine, 6);
        QCOMPARE(generatorState.maxSubjectConflicts, 2);
        QCOMPARE(generatorState.conflictCourse, 1);
        QCOMPARE(generatorState.maxCourseConflicts, 0); // no desire in the group
        QCOMPARE(generatorState.nCourses, 1);
    }

    // Two rows claim the hours value 3, with 6 and 9 lines. The duplicate is an error, and the 6
    // lines of the first row stay in the state.
    void secondLimitsRowIsAnError()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        builder.hours(hoursRow(3, 6)).hours(hoursRow(3, 9));
        addCourseWithElection(builder, 3, "M1");
        const Prepared prepared = prepare(builder.id(), "3");
        QVERIFY(prepared.error);
        QVERIFY(prepared.log.contains(
            "Incorrect 'hours' in table '_hours'. Please report this error.\n\n"));
        QCOMPARE(generatorState.lineCount, 6);
    }

    // Limits are looked up by the hours value. The only row has 2 there, and its placeInto makes
    // it a member of group 7, not the row with that group's limits. The line count of -1 shows
    // that none was found.
    void missingLimitsRowEndsTheRun()
    {
        // The group 7 has members but no row of its own.
        DatabaseFixture db;
        DatasetBuilder builder;
        builder.hours(hoursRow(2, 10, 7));
        const Prepared prepared = prepare(builder.id(), "7");
        QVERIFY(prepared.error);
        QVERIFY(prepared.log.startsWith(
            "Something wrong with the max number of allowed lines or the max number of allowed "
            "conflicts. Please report this error.\n\n"));
        QCOMPARE(generatorState.lineCount, -1);
    }

    // " +3 " has to be understood as 3, while the last three texts are refused as a whole, even if
    // they begin with a 3.
    void groupValueReachesTheStatementsOnlyAsANumber_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("number");
        QTest::newRow("number") << "3" << true;
        QTest::newRow("blanks and sign") << " +3 " << true;
        QTest::newRow("condition") << "3 OR hours = 5" << false;
        QTest::newRow("statement") << "3; DROP TABLE table_1_elections" << false;
        QTest::newRow("empty") << "" << false;
    }
    void groupValueReachesTheStatementsOnlyAsANumber()
    {
        QFETCH(QString, group);
        QFETCH(bool, number);
        DatabaseFixture db;
        DatasetBuilder builder;
        // The second row tells the cases apart: group 3 alone gives 6 lines, whereas a condition
        // such as "3 OR hours = 5" would match both rows.
        builder.hours(hoursRow(3, 6)).hours(hoursRow(5, 4));
        addCourseWithElection(builder, 3, "M1");
        const Prepared prepared = prepare(builder.id(), group);
        QCOMPARE(prepared.error, !number);
        QVERIFY2(!prepared.log.contains("SQL-"), qPrintable(prepared.log));
        if (number) {
            QCOMPARE(generatorState.lineCount, 6);
            QCOMPARE(generatorState.model.size(), 2);
        } else {
            // The refused text is quoted in the message, and nothing of the group is loaded: the
            // line count is -1 and the model empty. Comparing the whole log shows that no later
            // step adds to it.
            QCOMPARE(prepared.log, "Incorrect 'placeInto' in table '_hours': " + group +
                                       " is no whole number. Please correct the hours table.\n\n");
            QCOMPARE(generatorState.lineCount, -1);
            QCOMPARE(generatorState.model.size(), 0);
        }
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_elections").toInt(), 1);
    }

    void maxCoursesPerLineIsReadForEachGroup()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        for (const int value : {3, 5}) {
            builder.hours(hoursRow(value, 4));
            addCourseWithElection(builder, value, QStringLiteral("M%1").arg(value));
        }
        // Three values for four lines: index 3 has none and reads -1, which differs from the 0
        // given for index 1.
        builder.maxCoursesPerLine(3, {2, 0, 4});
        QVERIFY(!prepare(builder.id(), "3").error);
        QCOMPARE(generatorState.maxCoursesInLine[0], 2);
        QCOMPARE(generatorState.maxCoursesInLine[1], 0);
        QCOMPARE(generatorState.maxCoursesInLine[2], 4);
        QCOMPARE(generatorState.maxCoursesInLine[3], -1);
        // The next group has no row: no limit carries over.
        QVERIFY(!prepare(builder.id(), "5").error);
        // Group 5 is prepared after group 3 in the same global state, so a value that was not
        // reset would show up here as 2, 4 or -1.
        QVERIFY(std::all_of(generatorState.maxCoursesInLine.begin(),
                            generatorState.maxCoursesInLine.end(),
                            [](int limit) { return limit == 0; }));
    }
};

NORVAK_TEST_MAIN(GeneratorPreparationTest)
#include "tst_generator_preparation.moc"
