/*
 * Checks how fixed lines spread through a model and which slots remain open to an activity. A slot
 * number is the course index times the line count plus the line, so one integer names both. When
 * subject conflicts are allowed, one further course index after the real ones holds the conflict
 * slots, which are open to students but not to courses. Most tests load a small dataset and
 * compare fixed lines, slots and log text; the rule itself is also tested directly through
 * candidateSlots, against a plain reference. Lines count from 1 in the dataset and the messages,
 * but from 0 in the model.
 */
#include "generation/CandidateSlots.h"
#include "generation/GenerationData.h"
#include "support/Capture.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ModelLoad.h"
#include "support/TestMain.h"

#include <random>

namespace {

// A group of -1 means no group, and a fixed line of 0 means not fixed. The fixed line is given as
// the dataset stores it, so 4 shows up in the model as 3.
CourseRow course(const QString& subject, const QString& name, int group, int fixedLine = 0,
                 int hours = 4)
{
    CourseRow row = courseRow(subject, name, {}, {}, hours);
    row.sameStartingTime = group;
    row.fixedLine = fixedLine;
    return row;
}

// Both ends belong to the range: range(0, 4) has five values.
QList<int> range(int first, int last)
{
    QList<int> list;
    for (int value = first; value <= last; ++value)
        list << value;
    return list;
}

// The lines come in activity order, courses before students, and -1 stands for an activity that is
// not fixed.
QList<int> fixedLines(const GenerationData& model)
{
    QList<int> lines;
    for (const activity& item : model.activities())
        lines << item.fixedLine;
    return lines;
}

// Courses M1 (0), A1 (1) and M2 (2) in hours 4 with 5 lines; Doe elects
// Math (activity 3, allowed in 2 and 0).
void buildThreeCourses()
{
    DatasetBuilder(1)
        .hours(hoursRow(4, 5))
        .course(courseRow("Math", "M1"))
        .course(courseRow("Art", "A1"))
        .course(courseRow("Math", "M2"))
        .election(electionRow("Doe", "Math"));
}

// The slots by the rule, one slot number after the other: the reference that
// the walk over the courses and their lines must match.
QList<int> slotsByRule(const activity& item, int courseCount, int conflictCourse, int lineCount,
                       int maxLines)
{
    QList<int> result;
    // The conflict course, if there is one, has the index courseCount and so adds one more block
    // of lineCount slots. With -1 the block is missing and no course index can equal it.
    const int slotCourses = conflictCourse >= 0 ? courseCount + 1 : courseCount;
    for (int k = 0; k < slotCourses * lineCount; ++k) {
        const int course = k / lineCount;
        const int line = k % lineCount;
        // Walking the slot numbers upwards makes the result sorted and free of duplicates,
        // whatever the order or repetition in allowedCourses. Entries outside the real courses are
        // simply not met.
        const bool onConflictCourse = course == conflictCourse;
        if (!onConflictCourse && !item.allowedCourses.contains(course))
            continue;
        // A fixed line binds on the conflict course too, which is why this check does not look at
        // onConflictCourse.
        if (item.fixedLine >= 0 && line != item.fixedLine)
            continue;
        // A real course offers the smaller of the activity's own lines and the group's lines. The
        // conflict course is exempt and offers its full lineCount, including the extra line.
        if (!onConflictCourse && line >= qMin(item.availableLines, maxLines))
            continue;
        if (onConflictCourse && item.isCourse)
            continue;
        result << k;
    }
    return result;
}

} // namespace

// Fixed lines carried over to mates and single-course students, double
// fixings, and the candidate slots of every activity.
class ModelSlotsTest : public QObject {
    Q_OBJECT

private slots:
    // Without a positive line count there is nothing to number the slots by, so the lists stay
    // empty, even when subject conflicts are allowed.
    void noSlotsWithoutLineCount_data()
    {
        QTest::addColumn<int>("maxSubjectConflicts");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("pre-check") << -1 << -1;
        QTest::newRow("no lines") << 0 << 0;
        QTest::newRow("no lines, subject conflicts") << 2 << 0;
    }

    void noSlotsWithoutLineCount()
    {
        QFETCH(int, maxSubjectConflicts);
        QFETCH(int, lineCount);
        DatabaseFixture db;
        buildThreeCourses();
        GenerationData model;
        const ModelLoad load = loadModel(
            model,
            {.maxLines = 5, .maxSubjectConflicts = maxSubjectConflicts, .lineCount = lineCount});
        QVERIFY2(!load.error, qPrintable(load.log));
        QCOMPARE(model.activities().size(), 4);
        for (const activity& item : model.activities())
            QVERIFY(item.candidateSlots.isEmpty());
    }

    void slotsWithSubjectConflicts()
    {
        DatabaseFixture db;
        buildThreeCourses();
        GenerationData model;
        MessageCapture debug;
        loadModel(model, {.maxLines = 5, .maxSubjectConflicts = 2, .lineCount = 6});
        QVERIFY(debug.contains("subject conflicts!"));
        const QList<activity> activities = model.activities();
        QCOMPARE(activities.at(0).candidateSlots, range(0, 4));
        QCOMPARE(activities.at(1).candidateSlots, range(6, 10));
        QCOMPARE(activities.at(2).candidateSlots, range(12, 16));
        // With 6 lines per course, Math takes blocks 0 and 2, and the conflict course has index 3,
        // so its block is 18 to 23. Slots 5 and 17 are missing because they are the sixth line of
        // real courses, which have five.
        QCOMPARE(activities.at(3).candidateSlots, range(0, 4) + range(12, 16) + range(18, 23));
    }

    void slotsWithoutSubjectConflicts()
    {
        DatabaseFixture db;
        buildThreeCourses();
        GenerationData model;
        MessageCapture debug;
        loadModel(model, {.maxLines = 5, .maxSubjectConflicts = 0, .lineCount = 5});
        QVERIFY(!debug.contains("subject conflicts!"));
        const QList<activity> activities = model.activities();
        QCOMPARE(activities.at(1).candidateSlots, range(5, 9));
        // The line count equals the five regular lines here, so M2 starts at 2 * 5 = 10 and no
        // conflict block follows.
        QCOMPARE(activities.at(3).candidateSlots, range(0, 4) + range(10, 14));
    }

    void slotRules_data()
    {
        QTest::addColumn<bool>("isCourse");
        QTest::addColumn<QList<int>>("allowed");
        QTest::addColumn<int>("fixedLine");
        QTest::addColumn<int>("availableLines");
        QTest::addColumn<int>("conflictCourse");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QList<int>>("expected");
        // The allowed courses are given as 2, 0 but the slots come out ascending: 0 * 6 + 1, 2 * 6
        // + 1 and 3 * 6 + 1 on the conflict course.
        QTest::newRow("student fixed in line 1")
            << false << QList<int>({2, 0}) << 1 << 5 << 3 << 6 << QList<int>({1, 13, 19});
        QTest::newRow("course fixed in line 1")
            << true << QList<int>({1}) << 1 << 5 << 3 << 6 << QList<int>({7});
        // With no available lines the real courses drop out, and a student is left with the whole
        // conflict block. A course in the same position has no slot at all, as the next row shows.
        QTest::newRow("student without lines, conflicts")
            << false << QList<int>({0}) << -1 << 0 << 3 << 6 << range(18, 23);
        QTest::newRow("course without lines")
            << true << QList<int>({0}) << -1 << 0 << 3 << 6 << QList<int>();
        QTest::newRow("student without lines")
            << false << QList<int>({0}) << -1 << 0 << -1 << 5 << QList<int>();
        QTest::newRow("fixed beyond the lines")
            << false << QList<int>({0}) << 5 << 5 << 3 << 6 << QList<int>({23});
    }

    // Three course activities and the group's five regular lines.
    void slotRules()
    {
        QFETCH(bool, isCourse);
        QFETCH(QList<int>, allowed);
        QFETCH(int, fixedLine);
        QFETCH(int, availableLines);
        QFETCH(int, conflictCourse);
        QFETCH(int, lineCount);
        QFETCH(QList<int>, expected);
        activity item;
        item.isCourse = isCourse;
        item.allowedCourses = allowed;
        item.fixedLine = fixedLine;
        item.availableLines = availableLines;
        // The expected numbers rest on the constants here: 3 courses put the conflict course at
        // index 3, and 5 is the upper limit for lines on real courses.
        QCOMPARE(candidateSlots(item, 3, conflictCourse, lineCount, 5), expected);
    }

    // Random activities, with allowed courses out of range and repeated,
    // fixed lines beyond the lines and hours values with more or fewer lines
    // than the group.
    void slotsFollowTheRuleForEverySlot()
    {
        // The constant seed repeats the same cases with the same standard library, so a failing
        // round can be reproduced.
        std::mt19937 draw(20261231);
        const auto number = [&draw](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(draw);
        };
        for (int round = 0; round < 3000; ++round) {
            const int courseCount = number(0, 6);
            const int lineCount = number(1, 8);
            // The draws keep what both functions are given in practice here: at least one line, no
            // more regular lines than lines in total, and a conflict course directly behind the
            // real ones.
            const int maxLines = number(0, lineCount);
            const int conflictCourse = number(0, 1) ? courseCount : -1;
            activity item;
            item.isCourse = number(0, 3) == 0;
            // Reaches from -1 to one past the conflict index, so the list can name courses on both
            // sides of the valid range, and the conflict course itself.
            for (int n = number(0, 5); n > 0; --n)
                item.allowedCourses << number(-1, courseCount + 1);
            // About a third of the activities are fixed, some of them in a line at or beyond
            // lineCount, for which no slot may come out.
            item.fixedLine = number(0, 2) ? -1 : number(0, lineCount + 1);
            item.availableLines = number(0, lineCount + 2);
            QCOMPARE(candidateSlots(item, courseCount, conflictCourse, lineCount, maxLines),
                     slotsByRule(item, courseCount, conflictCourse, lineCount, maxLines));
        }
    }

    // No hours row means no available lines, although the options allow five. The course gets no
    // slot, and the student keeps the conflict course, which has index 1 and therefore the slots 6
    // to 11.
    void hoursWithoutRowGiveNoRealSlot()
    {
        DatabaseFixture db;
        DatasetBuilder(1).course(courseRow("Math", "M1")).election(electionRow("Doe", "Math"));
        GenerationData model;
        loadModel(model, {.maxLines = 5, .maxSubjectConflicts = 1, .lineCount = 6});
        QCOMPARE(model.activities().at(0).availableLines, 0);
        QVERIFY(model.activities().at(0).candidateSlots.isEmpty());
        QCOMPARE(model.activities().at(1).candidateSlots, range(6, 11));
    }

    // Hours 2 joins the group of hours 4 and allows more lines than it: its
    // course stays in the group's four lines, never in the extra line.
    void noCourseSlotInTheExtraLine()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 4))
            .hours(hoursRow(2, 6, 0, 4))
            .course(course("Math", "M1", -1))
            .course(course("Art", "A1", -1, 0, 2))
            .election(electionRow("Doe", "Art", 2));
        GenerationData model;
        const ModelLoad load = loadModel(
            model, {.hours = {"4", "2"}, .maxLines = 4, .maxSubjectConflicts = 1, .lineCount = 5});
        QVERIFY2(!load.error, qPrintable(load.log));
        const QList<activity> activities = model.activities();
        QCOMPARE(activities.at(1).availableLines, 6);
        QCOMPARE(activities.at(0).candidateSlots, range(0, 3));
        // A1 has six lines of its own but the group has four, so course 1 offers 5 + 0 to 5 + 3.
        // Slot 9 would be the extra line. Doe additionally gets the conflict block from 2 * 5 =
        // 10.
        QCOMPARE(activities.at(1).candidateSlots, range(5, 8));
        QCOMPARE(activities.at(2).candidateSlots, range(5, 8) + range(10, 14));
    }

    void courseFixedInTheExtraLine()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 4))
            .hours(hoursRow(2, 6, 0, 4))
            .course(course("Art", "A1", -1, 5, 2))
            .election(electionRow("Doe", "Art", 2));
        GenerationData model;
        const ModelLoad load = loadModel(
            model, {.hours = {"4", "2"}, .maxLines = 4, .maxSubjectConflicts = 1, .lineCount = 5});
        QVERIFY(load.error);
        QVERIFY(load.log.contains("Impossible. Course with ID 1 can't be fixed in line 5 because "
                                  "there are only max 4 lines allowed.\n"));
        QVERIFY(model.activities().at(0).candidateSlots.isEmpty());
    }

    // The fixed course is tried at each place in the group, since the line must reach mates that
    // were read before it as well as after it.
    void fixedLineSpreadsOverTheGroup_data()
    {
        QTest::addColumn<int>("fixedRow");
        QTest::newRow("first fixed") << 0;
        QTest::newRow("middle fixed") << 1;
        QTest::newRow("last fixed") << 2;
    }

    void fixedLineSpreadsOverTheGroup()
    {
        QFETCH(int, fixedRow);
        DatabaseFixture db;
        DatasetBuilder builder(1);
        builder.hours(hoursRow(4, 6)).course(courseRow("Bio", "X"));
        const QStringList names{"A", "B", "C"};
        for (int i = 0; i < 3; ++i)
            builder.course(course(names.at(i), names.at(i), 7, i == fixedRow ? 4 : 0));
        builder.election(electionRow("Doe", "Bio"));
        GenerationData model;
        const ModelLoad load = loadModel(model, {.maxLines = 6});
        QVERIFY2(!load.error, qPrintable(load.log));
        QCOMPARE(fixedLines(model), QList<int>({-1, 3, 3, 3, -1}));
    }

    // A and B differ; C's fixed line spreads to D in the first pass, so the
    // conflict is written in two passes, from both courses.
    void matesWithDifferentFixedLines()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(course("Math", "A", 1, 2))
            .course(course("Art", "B", 1, 3))
            .course(course("Bio", "C", 2, 4))
            .course(course("Geo", "D", 2))
            .election(electionRow("Doe", "Geo"))
            .election(electionRow("Roe", "Geo"));
        GenerationData model;
        const ModelLoad load = loadModel(model, {.maxLines = 6});
        QVERIFY(load.error);
        QCOMPARE(load.log, QString("Impossible. Course ID 2 and ID 1 have different fixed lines.\n"
                                   "Impossible. Course ID 1 and ID 2 have different fixed lines.\n")
                               .repeated(2));
        QCOMPARE(fixedLines(model), QList<int>({1, 2, 3, 3, 3, 3}));
    }

    // A1 of hours 2 (6 lines) fixes the group's line; its mate M1 of hours 4
    // (4 lines) can only follow it into a line of its own hours value.
    void mateCannotFollowBeyondItsOwnLines_data()
    {
        // The expected log also decides the error flag: an empty text means that the load must
        // succeed.
        QTest::addColumn<int>("fixedLine");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QList<int>>("mateSlots");
        QTest::newRow("last line of the mate") << 4 << QString() << QList<int>{3};
        QTest::newRow("beyond the mate's lines")
            << 5
            << "Impossible. Course with ID 1 must lie in line 5 with its same line mates, but "
               "there are only max 4 lines allowed for it.\n"
            << QList<int>();
    }

    void mateCannotFollowBeyondItsOwnLines()
    {
        QFETCH(int, fixedLine);
        QFETCH(QString, log);
        QFETCH(QList<int>, mateSlots);
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(2, 6, 0, 2))
            .hours(hoursRow(4, 4, 0, 2))
            .course(course("Math", "M1", 1))
            .course(course("Art", "A1", 1, fixedLine, 2))
            .election(electionRow("Doe", "Art", 2))
            .election(electionRow("Roe", "Math"));
        GenerationData model;
        const ModelLoad load = loadModel(
            model, {.hours = {"2", "4"}, .maxLines = 6, .maxSubjectConflicts = 0, .lineCount = 6});
        QCOMPARE(load.log, log);
        QCOMPARE(load.error, !log.isEmpty());
        // M1 and its student receive the group's line even when it is beyond M1's own four lines.
        // The error shows in the log and in the empty slot list, not in the fixed line. The
        // parentheses matter: they make four copies of one value, where braces would make a list
        // of two values.
        QCOMPARE(fixedLines(model), QList<int>(4, fixedLine - 1));
        QCOMPARE(model.activities().at(0).candidateSlots, mateSlots);
    }

    void singleCourseStudentTakesTheLineOfTheGroup()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(course("Math", "M1", 1))
            .course(course("Art", "A1", 1, 3))
            .election(electionRow("Doe", "Math"))
            .election(electionRow("Roe", "Art"));
        GenerationData model;
        const ModelLoad load =
            loadModel(model, {.maxLines = 6, .maxSubjectConflicts = 0, .lineCount = 6});
        QVERIFY2(!load.error, qPrintable(load.log));
        QCOMPARE(fixedLines(model), QList<int>({2, 2, 2, 2}));
        // M1 is course 0, so slot and line number are the same: 0 * 6 + 2.
        QCOMPARE(model.activities().at(2).candidateSlots, QList<int>({2}));
    }

    void teacherFixedTwiceInALine_data()
    {
        QTest::addColumn<bool>("careTeachers");
        QTest::newRow("teachers cared about") << true;
        QTest::newRow("teachers not cared about") << false;
    }

    // Both halves of a two-line course fixed in line 3: once by the closing
    // checks, once after the fixed lines are complete.
    void teacherFixedTwiceInALine()
    {
        QFETCH(bool, careTeachers);
        DatabaseFixture db;
        SubjectRow bio = twoLineSubjectRow("Bio");
        CourseRow row = courseRow("Bio", "B1", "Smith");
        row.fixedLine = 3;
        row.fixedLine2 = 3;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .subject(bio)
            .course(row)
            .election(electionRow("Doe", "Geo"));
        GenerationData model;
        const ModelLoad load = loadModel(model, {.maxLines = 6, .careTeachers = careTeachers});
        QCOMPARE(load.log.count("Impossible. Teacher Smith is 2 times fixed in line 3.\n"),
                 careTeachers ? 2 : 0);
        QCOMPARE(load.error, careTeachers);
    }

    // Doe can only take A1 and M1, fixed in line 2 through their group:
    // only the pass after the fixed lines are complete can see it.
    void studentFixedTwiceAfterSpreading()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(course("Math", "M1", 1))
            .course(course("Art", "A1", 2))
            .course(course("Bio", "B1", 1, 2))
            .course(course("Geo", "G1", 2, 2))
            .election(electionRow("Doe", "Math"))
            .election(electionRow("Doe", "Art"));
        GenerationData model;
        const ModelLoad load = loadModel(model, {.maxLines = 6});
        QVERIFY(load.error);
        // The full comparison also shows that the clash is reported once, unlike the teacher fixed
        // twice directly in the dataset, which is reported twice.
        QCOMPARE(
            load.log,
            QString("Impossible. Student %1 is 2 times fixed in line 2.\n").arg(studentKey("Doe")));
    }
};

NORVAK_TEST_MAIN(ModelSlotsTest)
#include "tst_model_slots.moc"
