/*
 * Tests the messages and the error flag that checkActivities produces for an activity list. Most
 * cases are built by hand: a row of messages_data names an entry of fixtures(), messages() calls
 * that entry to get a fresh CheckInput, passes it to checkActivities and compares the whole log.
 * The remaining tests write rows to a database and read the log of loadModel, which shows that the
 * same checks run at the end of a load. Message texts are compared literally, so a change of
 * wording, order or line breaks in the checks has to be repeated here.
 */
#include "generation/ActivityChecks.h"
#include "generation/GenerationData.h"
#include "support/Capture.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ModelLoad.h"
#include "support/TestMain.h"

#include <functional>

namespace {

// The arguments of one checkActivities call. The single names make index 0 the one valid student,
// teacher and room. careDesired starts as true, which keeps the capacity check silent, so the
// fixtures aimed at other checks see only their own messages; the capacity fixtures switch it off.
struct CheckInput {
    QList<activity> activities;
    QStringList students{"Doe"};
    QStringList teachers{"Smith"};
    QStringList rooms{"R1"};
    int maxLines = 4;
    bool careDesired = true;
};

// A valid course allows exactly one course, itself, so index must be the position the item will
// have in the list. A different position gives code 3, a second allowed entry code 2. The id is a
// separate number used in messages, and two items may share it.
activity course(int index, int id)
{
    activity item;
    item.isCourse = true;
    item.id = id;
    item.allowedCourses = {index};
    item.availableLines = 4;
    item.maxStudents = 30;
    item.minStudents = 0;
    return item;
}

// An election lists the positions of the courses it may be placed in, not their ids. It must not
// carry a teacher or a room, so both keep their defaults here.
activity election(int id, const QList<int>& allowed)
{
    activity item;
    item.id = id;
    item.allowedCourses = allowed;
    item.availableLines = 4;
    return item;
}

// The course activities 0 to count - 1, ids from 1, of one teacher and room.
QList<activity> courses(int count, int teacher = -1, int room = -1, int fixedLine = -1)
{
    QList<activity> list;
    for (int i = 0; i < count; ++i) {
        // Position i goes with id i + 1: courses(3) yields positions 0, 1, 2 and ids 1, 2, 3. A
        // teacher, room or fixedLine of -1 stands for none.
        list << course(i, i + 1);
        list.last().teacher = teacher;
        list.last().room = room;
        list.last().fixedLine = fixedLine;
    }
    return list;
}

// Three courses offer 25 + 25 + 20 = 70 places for 80 students. The 80 is set directly in
// electiveCount, so two elections are enough to trigger the check. Their allowed order {2, 1, 0}
// also sets the order in the message: IDs 3 2 1 and 20 + 25 + 25. Both elections allow the same
// courses, and the message still appears once.
CheckInput capacity()
{
    CheckInput input;
    input.careDesired = false;
    input.activities = courses(3);
    const QList<int> sizes{25, 25, 20};
    for (int i = 0; i < 3; ++i) {
        input.activities[i].maxStudents = sizes.at(i);
        input.activities[i].electiveCount = 80;
    }
    input.activities << election(1, {2, 1, 0}) << election(2, {2, 1, 0});
    return input;
}

// One course of two lines appears as two activities with the same id. Each half has its own
// election and 12 students for 10 places, so the same message is expected twice, once per half;
// the two limits are not added up to 20.
CheckInput capacityOfTwoHalves()
{
    CheckInput input;
    input.careDesired = false;
    input.activities = courses(2);
    for (activity& half : input.activities) {
        half.id = 1;
        half.maxStudents = 10;
        half.electiveCount = 12;
    }
    input.activities << election(1, {0}) << election(1, {1});
    return input;
}

CheckInput fixedIn(int fixedLine, int availableLines)
{
    CheckInput input;
    input.activities = courses(1, -1, -1, fixedLine);
    input.activities[0].availableLines = availableLines;
    return input;
}

// The activities counted for student 0, Doe, are the elections; the course at position 0 is there
// only because they need a course to allow.
CheckInput studentActivities(int count, int fixedLine)
{
    CheckInput input;
    input.activities = courses(1);
    for (int i = 0; i < count; ++i) {
        input.activities << election(i + 1, {0});
        input.activities.last().student = 0;
        input.activities.last().fixedLine = fixedLine;
    }
    return input;
}

// Empties the name lists but leaves the indexes in the activities, as when names are not loaded.
// Index 0 then points past the end of each list, and the checks have to skip such entries without
// a message.
CheckInput withoutNames(CheckInput input)
{
    input.teachers.clear();
    input.rooms.clear();
    input.students.clear();
    return input;
}

// Starts from a valid list, courses at 0 and 1 and an election at 2, and lets breakList damage it
// in place. Since the rest stays valid, the log holds just the codes of that damage.
CheckInput broken(const std::function<void(QList<activity>&)>& breakList)
{
    CheckInput input;
    input.activities = courses(2);
    input.activities << election(1, {1, 0});
    breakList(input.activities);
    return input;
}

// The map is built on the first call and then shared. It stores functions, not inputs, so every
// lookup followed by a call yields a new CheckInput that no other row has touched.
const QMap<QString, std::function<CheckInput()>>& fixtures()
{
    static const QMap<QString, std::function<CheckInput()>> map{
        {"capacity", capacity},
        {"capacity cared about desires",
         [] {
             CheckInput input = capacity();
             input.careDesired = true;
             return input;
         }},
        {"capacity of two halves", capacityOfTwoHalves},
        {"fixed beyond its lines",
         [] {
             return fixedIn(4, 4);
         }},
        {"fixed beyond the group's lines",
         [] {
             return fixedIn(4, 6);
         }},
        {"fixed in the last line",
         [] {
             return fixedIn(3, 6);
         }},
        {"teacher fixed three times",
         [] {
             return CheckInput{courses(3, 0, -1, 1)};
         }},
        {"room fixed twice",
         [] {
             return CheckInput{courses(2, -1, 0, 0)};
         }},
        {"student fixed twice",
         [] {
             return studentActivities(2, 2);
         }},
        {"fixed twice, names not loaded",
         [] {
             return withoutNames({courses(2, 0, 0, 0)});
         }},
        {"teacher and room five times",
         [] {
             return CheckInput{courses(5, 0, 0)};
         }},
        {"student five times",
         [] {
             return studentActivities(5, -1);
         }},
        {"five times, names not loaded",
         [] {
             return withoutNames({courses(5, 0, 0)});
         }},
        {"code 1",
         [] {
             return broken([](QList<activity>& list) { list[0].student = 0; });
         }},
        {"code 2",
         [] {
             return broken([](QList<activity>& list) { list[1].allowedCourses = {0, 1}; });
         }},
        {"code 3",
         [] {
             return broken([](QList<activity>& list) { list[0].allowedCourses = {1}; });
         }},
        {"code 4",
         [] {
             return broken([](QList<activity>& list) { list[2].teacher = 0; });
         }},
        {"codes 5 and 6",
         [] {
             return broken([](QList<activity>& list) {
                 list[2].allowedCourses.clear();
                 list[2].room = 0;
             });
         }},
        {"code 7 after the others",
         [] {
             return broken([](QList<activity>& list) {
                 // A desired course is wrong on a course activity, and on an election when it is
                 // not among the allowed ones: 5 is not in {1, 0}. That makes two messages of code
                 // 7. Both come after code 1, although the item causing code 1 stands behind the
                 // first of them, so the desires are checked in a later pass.
                 list[0].desiredCourse = 1;
                 list[2].desiredCourse = 5;
                 list[1].student = 0;
             });
         }},
    };
    return map;
}

} // namespace

// The closing checks of a loaded activity list.
class ModelChecksTest : public QObject {
    Q_OBJECT

private slots:
    void messages_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("log");
        // The row name doubles as the key into fixtures(), so both spellings must match exactly.
        const auto row = [](const char* fixture, const QString& log) {
            QTest::newRow(fixture) << QString(fixture) << log;
        };
        row("capacity", "Impossible. Courses with IDs 3 2 1  are selcted by 80 students, but it "
                        "is limited to max 70 = 20 + 25 + 25.\n");
        row("capacity cared about desires", "");
        row("capacity of two halves",
            QString("Impossible. Courses with IDs 1  are selcted by 12 students, but it is limited "
                    "to max 10 = 10.\n")
                .repeated(2));
        row("fixed beyond its lines", "Impossible. Course with ID 1 can't be fixed in line 5 "
                                      "because there are only max 4 lines allowed.\n");
        row("fixed beyond the group's lines", "Impossible. Course with ID 1 can't be fixed in "
                                              "line 5 because there are only max 4 lines "
                                              "allowed.\n");
        row("fixed in the last line", "");
        // Each activity that meets an already taken line adds a message, and the number in it
        // stays 2. Three courses fixed in the same line therefore give two equal messages, two
        // courses give one.
        row("teacher fixed three times",
            QString("Impossible. Teacher Smith is 2 times fixed in line 2.\n").repeated(2));
        row("room fixed twice", "Impossible. Room R1 is 2 times fixed in line 1.\n");
        row("student fixed twice", "Impossible. Student Doe is 2 times fixed in line 3.\n");
        row("fixed twice, names not loaded", "");
        row("teacher and room five times",
            "Impossible. Teacher Smith is 5 times in the dataset, but there are only 4 lines.\n"
            "Impossible. Room R1 is 5 times in the dataset, but there are only 4 lines.\n");
        row("student five times",
            "Impossible. Student Doe is 5 times in the dataset, but there are only 4 lines.\n");
        row("five times, names not loaded", "");
        row("code 1", "Critical error. Code 1. Please contact the author.\n\n");
        row("code 2", "Critical error. Code 2. Please contact the author.\n\n");
        // This log ends in "1 - 0" without a line break, unlike the other codes.
        row("code 3", "Critical error. Code 3. Please contact the author.\n\n1 - 0");
        row("code 4", "Critical error. Code 4. Please contact the author.\n\n");
        row("codes 5 and 6", "Critical error. Code 5. Please contact the author.\n\n"
                             "Critical error. Code 6. Please contact the author.\n\n");
        row("code 7 after the others", "Critical error. Code 1. Please contact the author.\n\n"
                                       "Critical error. Code 7. Please contact the author.\n\n"
                                       "Critical error. Code 7. Please contact the author.\n\n");
    }

    void messages()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, log);
        // value() returns an empty function for an unknown name, and calling that throws
        // std::bad_function_call, so a row without a fixture cannot pass unnoticed.
        const CheckInput input = fixtures().value(fixture)();
        QString written;
        bool error = false;
        checkActivities(input.activities, input.students, input.teachers, input.rooms,
                        input.maxLines, input.careDesired, &written, &error);
        QCOMPARE(written, log);
        // The flag must be raised exactly when something was written.
        QCOMPARE(error, !log.isEmpty());
    }

    void capacityReportsASubjectOnce()
    {
        const CheckInput input = capacity();
        // Has to exist before the check runs, or the debug output would not be captured.
        MessageCapture debug;
        QString log;
        bool error = false;
        checkActivities(input.activities, input.students, input.teachers, input.rooms,
                        input.maxLines, input.careDesired, &log, &error);
        // The second election finds its subject reported already.
        QCOMPARE(debug.messages(), QStringList({"BUG?!?!?!?!?!?!", "2"}));
    }

    void capacityFromTheDatabase_data()
    {
        QTest::addColumn<int>("elections");
        QTest::addColumn<bool>("careDesired");
        QTest::addColumn<bool>("reported");
        QTest::newRow("80 elections") << 80 << false << true;
        // Demand equal to the 70 places is still allowed; only more than that is reported.
        QTest::newRow("70 elections") << 70 << false << false;
        QTest::newRow("80 elections, desires cared about") << 80 << true << false;
    }

    void capacityFromTheDatabase()
    {
        QFETCH(int, elections);
        QFETCH(bool, careDesired);
        QFETCH(bool, reported);
        DatabaseFixture db;
        DatasetBuilder builder(1);
        builder.hours(hoursRow(4, 6));
        // Both courses of 25 get the name M25, yet they count as two courses with ids of their
        // own. The message lists the courses in reverse order of insertion, hence 20 + 25 + 25.
        for (int size : {25, 25, 20}) {
            CourseRow row = courseRow("Math", QString("M%1").arg(size));
            row.maxStudentsInternal = size;
            builder.course(row);
        }
        for (int i = 0; i < elections; ++i)
            builder.election(electionRow(QString("S%1").arg(i), "Math"));
        GenerationData model;
        const ModelLoad load = loadModel(model, {.careDesired = careDesired});
        const QString message = "Impossible. Courses with IDs 3 2 1  are selcted by 80 students, "
                                "but it is limited to max 70 = 20 + 25 + 25.\n";
        QCOMPARE(load.log, reported ? message : QString());
        QCOMPARE(load.error, reported);
    }

    void fixedLineBeyondTheHoursLines()
    {
        DatabaseFixture db;
        CourseRow math = courseRow("Math", "M1");
        math.fixedLine = 5;
        DatasetBuilder(1).hours(hoursRow(4, 4)).course(math);
        GenerationData model;
        const ModelLoad load = loadModel(model, {.maxLines = 4});
        QVERIFY(load.error);
        QVERIFY(load.log.contains("Impossible. Course with ID 1 can't be fixed in line 5 because "
                                  "there are only max 4 lines allowed.\n"));
    }

    void teacherCountFromTheDatabase_data()
    {
        QTest::addColumn<bool>("careTeachers");
        QTest::newRow("teachers cared about") << true;
        QTest::newRow("teachers not cared about") << false;
    }

    // Two one-line courses and a two-line course of Smith: five activities.
    void teacherCountFromTheDatabase()
    {
        QFETCH(bool, careTeachers);
        DatabaseFixture db;
        SubjectRow bio = twoLineSubjectRow("Bio");
        DatasetBuilder(1)
            .hours(hoursRow(4, 4))
            .subject(bio)
            .course(courseRow("Math", "M1", "Smith"))
            .course(courseRow("Bio", "B1", "Smith"))
            .course(courseRow("Art", "A1", "Smith"))
            .course(courseRow("Bio", "B2", "Smith"));
        GenerationData model;
        const ModelLoad load = loadModel(model, {.maxLines = 4, .careTeachers = careTeachers});
        // Math and Art count once, the two Bio courses twice each because their subject takes two
        // lines: 1 + 2 + 1 + 2 = 6.
        const QString message =
            "Impossible. Teacher Smith is 6 times in the dataset, but there are only 4 lines.\n";
        QCOMPARE(load.log.contains(message), careTeachers);
    }

    // Whatever the loader builds keeps the invariants of the list.
    void loadedListsAreConsistent()
    {
        DatabaseFixture db;
        SubjectRow bio = twoLineSubjectRow("Bio");
        // Mixes ordinary rows with awkward ones: Roe names B9, which no course has, and Poe elects
        // Chem, which no course teaches.
        DatasetBuilder(1)
            .hours(hoursRow(4, 8, 1))
            .subject(bio)
            .tag("T", true)
            .course(courseRow("Math", "M1", "Smith", "R1"))
            .course(courseRow("Bio", "B1", "Jones", "R2"))
            .course(courseRow("Math", "M2", "Jones", "R3"))
            .course(courseRow("Bio", "B2", "Smith", "R4"))
            .election(electionRow("Doe", "Math", 4, "M2", "T"))
            .election(electionRow("Doe", "Bio", 4, "B2"))
            .election(electionRow("Roe", "Bio", 4, "B9"))
            .election(electionRow("Roe", "Math"))
            .election(electionRow("Poe", "Chem"));
        GenerationData model;
        for (bool care : {false, true}) {
            const ModelLoad load =
                loadModel(model, {.careTeachers = true, .careRooms = true, .careDesired = care});
            // Only the numbered codes are ruled out. An "Impossible" message may appear, since it
            // describes the dataset and not a badly built list.
            QVERIFY2(!load.log.contains("Critical error"), qPrintable(load.log));
        }
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
NORVAK_TEST_MAIN(ModelChecksTest)
#include "tst_model_checks.moc"
