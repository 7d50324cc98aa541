/*
 * Builds small datasets, loads them into a GenerationData model and checks the activities that
 * come out, along with the log and the error flag. Courses come first in the list and elections
 * after them, each as one activity or, for a two-line subject, as two linked halves. The fields
 * twin, allowedCourses, sameSubjectCourses and desiredCourse hold indexes into that list, while id
 * is the database row id. The order of the builder calls therefore decides which indexes a test
 * expects. Tests that damage or change tables by SQL do so after building the dataset and before
 * loading the model.
 */
#include "generation/GenerationData.h"
#include "seams/SqlDialect.h"
#include "support/Capture.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ModelLoad.h"
#include "support/TestMain.h"

namespace {

const QString doe = studentKey("Doe");

// Lines are given as the database stores them, counted from 1, with 0 for no fixed line.
CourseRow fixedCourse(const QString& subject, const QString& name, int fixedLine,
                      int fixedLine2 = 0)
{
    CourseRow row = courseRow(subject, name);
    row.fixedLine = fixedLine;
    row.fixedLine2 = fixedLine2;
    return row;
}

// Shows in one comparison which rows became activities and in which order. Courses and elections
// are numbered separately in the database, so the same id can occur twice.
QList<int> ids(const QList<activity>& activities)
{
    QList<int> list;
    for (const activity& item : activities)
        list << item.id;
    return list;
}

} // namespace

// Courses and elections turned into activities, with every input check.
class ModelActivitiesTest : public QObject {
    Q_OBJECT

private slots:
    void twoLineCourseGivesTwoHalves()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .subject(twoLineSubjectRow("Bio"))
            .course(courseRow("Math", "M1"))
            .course(fixedCourse("Bio", "B1", 2, 5))
            .election(electionRow("Doe", "Bio"));
        GenerationData model;
        loadModel(model);
        const QList<activity> activities = model.activities();
        QCOMPARE(activities.size(), 5);
        const activity& first = activities.at(1);
        const activity& second = activities.at(2);
        QVERIFY(first.isCourse && second.isCourse);
        QCOMPARE(first.id, 2);
        QCOMPARE(second.id, 2);
        QCOMPARE(first.fixedLine, 1);
        QCOMPARE(second.fixedLine, 4);
        QCOMPARE(first.twin, 2);
        QCOMPARE(second.twin, 1);
        QCOMPARE(first.allowedCourses, QList<int>({1}));
        QCOMPARE(second.allowedCourses, QList<int>({2}));
        QCOMPARE(activities.at(0).twin, -1);
        QCOMPARE(activities.at(3).twin, 4);
        QCOMPARE(activities.at(4).twin, 3);
        // Each half of the election may enter only the matching half of the course. Without that
        // split a student could be put into the same half twice and miss the other.
        QCOMPARE(activities.at(3).allowedCourses, QList<int>({1}));
        QCOMPARE(activities.at(4).allowedCourses, QList<int>({2}));
    }

    // One two-line course, two elections: the halves interleave, the
    // students take the course's fixed lines, and the speedup is announced
    // once.
    void twoLineSubjectWithOneCourse()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .subject(twoLineSubjectRow("Bio"))
            .course(fixedCourse("Bio", "B1", 1, 2))
            .election(electionRow("Doe", "Bio"))
            .election(electionRow("Roe", "Bio"));
        GenerationData model;
        QByteArray output;
        {
            // The announcement goes to standard output and not to the log. The block ends the
            // capture before the checks run.
            StdoutCapture capture;
            loadModel(model);
            output = capture.output();
        }
        const QList<activity> activities = model.activities();
        QCOMPARE(activities.size(), 6);
        QCOMPARE(activities.at(0).fixedLine, 0);
        QCOMPARE(activities.at(1).fixedLine, 1);
        QCOMPARE(activities.at(0).electiveCount, 2);
        QCOMPARE(activities.at(1).electiveCount, 2);
        // Expected values for activities 2 to 5, hence the offset of 2 in the loop. The twins are
        // absolute indexes: 2 pairs with 3, and 4 with 5.
        const QList<int> twins{3, 2, 5, 4};
        const QList<QList<int>> allowed{{0}, {1}, {0}, {1}};
        const QList<int> fixed{0, 1, 0, 1};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(activities.at(i + 2).twin, twins.at(i));
            QCOMPARE(activities.at(i + 2).allowedCourses, allowed.at(i));
            QCOMPARE(activities.at(i + 2).fixedLine, fixed.at(i));
            QCOMPARE(activities.at(i + 2).electiveCount, -1);
        }
        QCOMPARE(output, QByteArray("Possible speedup found! Bio_4\n"));
    }

    // The text is pasted into an UPDATE statement as it stands, so 'x' brings its own quotes. A
    // stored 3 becomes 2, because the model counts lines from 0. Zero and negative values mean no
    // fixed line and are accepted silently; only a value that is not a number is an error.
    void fixedLineFromTheStore_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("fixedLine");
        QTest::addColumn<bool>("error");
        QTest::newRow("none") << "0" << -1 << false;
        QTest::newRow("line 3") << "3" << 2 << false;
        QTest::newRow("negative") << "-1" << -1 << false;
        QTest::newRow("not a number") << "'x'" << -1 << true;
    }

    void fixedLineFromTheStore()
    {
        QFETCH(QString, stored);
        QFETCH(int, fixedLine);
        QFETCH(bool, error);
        if (DatabaseFixture::onMariadb() && stored.startsWith('\''))
            QSKIP("SQLite only: strict mode refuses a text in an integer column");
        DatabaseFixture db;
        DatasetBuilder(1).hours(hoursRow(4, 6)).course(courseRow("Math", "M1"));
        DatabaseFixture::exec("UPDATE table_1_courses SET fixedLine = " + stored);
        GenerationData model;
        const ModelLoad load = loadModel(model);
        // An unreadable value does not remove the course: it is built without a fixed line, and
        // the flag and the log carry the error.
        QCOMPARE(model.activities().at(0).fixedLine, fixedLine);
        QCOMPARE(load.error, error);
        QCOMPARE(load.log.contains("Unknown fixed line in table 'courses' of the database.\n"),
                 error);
    }

    // The Art courses get indexes 0 to 2, the Math courses 3 to 5, the elections 6 and 7. A course
    // lists the others of its subject from the highest index down and leaves itself out, so M2 at
    // index 4 has 5 and 3. The lists are compared with their order, so a changed order fails here
    // even when the members are the same.
    void coursesOfOneSubjectListEachOtherDescending()
    {
        DatabaseFixture db;
        DatasetBuilder builder(1);
        builder.hours(hoursRow(4, 6));
        for (const char* name : {"A1", "A2", "A3"})
            builder.course(courseRow("Art", name));
        for (const char* name : {"M1", "M2", "M3"})
            builder.course(courseRow("Math", name));
        builder.election(electionRow("Doe", "Math")).election(electionRow("Doe", "Art"));
        GenerationData model;
        loadModel(model);
        const QList<activity> activities = model.activities();
        QCOMPARE(activities.at(3).sameSubjectCourses, QList<int>({5, 4}));
        QCOMPARE(activities.at(4).sameSubjectCourses, QList<int>({5, 3}));
        QCOMPARE(activities.at(5).sameSubjectCourses, QList<int>({4, 3}));
        QCOMPARE(activities.at(0).sameSubjectCourses, QList<int>({2, 1}));
        QCOMPARE(activities.at(6).allowedCourses, QList<int>({5, 4, 3}));
        QCOMPARE(activities.at(7).allowedCourses, QList<int>({2, 1, 0}));
        QVERIFY(activities.at(6).sameSubjectCourses.isEmpty());
    }

    // Three courses cannot exceed a limit of 3, so it is stored as 0, which stands for no limit,
    // while a limit of 2 is kept. The setting counts only when the subject has no limit of its
    // own: subject limit 3 with setting 2 gives 0, not 2.
    void maxPerLine_data()
    {
        QTest::addColumn<int>("subjectLimit");
        QTest::addColumn<int>("maxSameSubjects");
        QTest::addColumn<int>("maxPerLine");
        QTest::newRow("subject limit 2") << 2 << 0 << 2;
        QTest::newRow("subject limit 3") << 3 << 0 << 0;
        QTest::newRow("no limit at all") << 0 << 0 << 0;
        QTest::newRow("setting 2") << 0 << 2 << 2;
        QTest::newRow("setting 3") << 0 << 3 << 0;
        QTest::newRow("subject limit before setting") << 3 << 2 << 0;
        QTest::newRow("subject limit 2, setting 5") << 2 << 5 << 2;
    }

    // Three courses of one subject: each has two others.
    void maxPerLine()
    {
        QFETCH(int, subjectLimit);
        QFETCH(int, maxSameSubjects);
        QFETCH(int, maxPerLine);
        DatabaseFixture db;
        SubjectRow math = subjectRow("Math");
        math.maxPerLine = subjectLimit;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .subject(math)
            .course(courseRow("Math", "M1"))
            .course(courseRow("Math", "M2"))
            .course(courseRow("Math", "M3"))
            .election(electionRow("Doe", "Math"));
        GenerationData model;
        loadModel(model, {.maxSameSubjectsPerLine = maxSameSubjects});
        for (int i = 0; i < 3; ++i)
            QCOMPARE(model.activities().at(i).maxPerLine, maxPerLine);
        QCOMPARE(model.activities().at(3).maxPerLine, 0);
    }

    // Teacher and room are indexes, 0 for the first of each. Fields that have no meaning for an
    // activity's kind hold a neutral value, -1 or, for maxPerLine, 0, so a reader must not use
    // student on a course or teacher on an election as an index.
    void courseFieldsAndNeutralStudentFields()
    {
        DatabaseFixture db;
        CourseRow math = courseRow("Math", "M1", "Smith", "R1");
        math.minStudentsInternal = 3;
        math.maxStudentsInternal = 20;
        DatasetBuilder(1).hours(hoursRow(4, 6)).course(math).election(electionRow("Doe", "Math"));
        GenerationData model;
        loadModel(model, {.careTeachers = true, .careRooms = true});
        const activity course = model.activities().at(0);
        QCOMPARE(course.teacher, 0);
        QCOMPARE(course.room, 0);
        QCOMPARE(course.minStudents, 3);
        QCOMPARE(course.maxStudents, 20);
        QCOMPARE(course.availableLines, 6);
        QCOMPARE(course.student, -1);
        QCOMPARE(course.desiredCourse, -1);
        QCOMPARE(course.electiveCount, 1);
        const activity election = model.activities().at(1);
        QVERIFY(!election.isCourse);
        QCOMPARE(election.id, 1);
        QCOMPARE(election.teacher, -1);
        QCOMPARE(election.room, -1);
        QCOMPARE(election.minStudents, -1);
        QCOMPARE(election.maxStudents, -1);
        QCOMPARE(election.maxPerLine, 0);
        QCOMPARE(election.electiveCount, -1);
        QCOMPARE(election.student, 0);
        QCOMPARE(election.availableLines, 6);
        QCOMPARE(election.fixedLine, -1);
    }

    // The store keeps -1 for a size that is not set: no lower limit, and
    // no upper limit that the capacity check could find too small.
    void unsetCourseSizes()
    {
        // Forty elections want the one course, so a stored -1 taken as a real maximum would make
        // the load fail. The minimum must become exactly 0, while the maximum is only required to
        // be at least 768.
        DatabaseFixture db;
        CourseRow math = courseRow("Math", "M1");
        math.minStudentsInternal = -1;
        math.maxStudentsInternal = -1;
        DatasetBuilder builder(1);
        builder.hours(hoursRow(4, 6)).course(math);
        for (int i = 0; i < 40; ++i)
            builder.election(electionRow(QString("S%1").arg(i), "Math"));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QVERIFY2(!load.error, qPrintable(load.log));
        QCOMPARE(model.activities().at(0).minStudents, 0);
        QVERIFY(model.activities().at(0).maxStudents >= 768);
    }

    // Without a single course the load stops early: this message is the whole log, the error flag
    // is set, and the election is not reported separately.
    void datasetWithoutCourses()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .subject(subjectRow("Math"))
            .election(electionRow("Doe", "Math"));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QCOMPARE(load.log, QString("You must setup courses before generating."));
        QVERIFY(load.error);
        QVERIFY(model.activities().isEmpty());
    }

    // The only course belongs to hours 2, so the dataset has courses but the loaded group has
    // none. Each election is reported and skipped, and unlike a dataset with no course at all this
    // is not an error.
    void groupWithoutCoursesSkipsEveryElection()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(courseRow("Math", "M1", {}, {}, 2))
            .election(electionRow("Doe", "Math"))
            .election(electionRow("Roe", "Art"));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QCOMPARE(load.log,
                 QString("A student %1 selected subject Math_4, but there is no course with this "
                         "subject. Election will be skiped!\n"
                         "A student %2 selected subject Art_4, but there is no course with this "
                         "subject. Election will be skiped!\n")
                     .arg(doe, studentKey("Roe")));
        QVERIFY(!load.error);
        QVERIFY(model.activities().isEmpty());
    }

    void datasetWithoutElections()
    {
        DatabaseFixture db;
        DatasetBuilder(1).hours(hoursRow(4, 6)).course(courseRow("Math", "M1"));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QVERIFY(load.log.contains(
            "You are sure you don't have got students? This should be a very easy problem.\n"));
        QVERIFY(!load.error);
        QCOMPARE(model.activities().size(), 1);
    }

    // The rows of hours 2 have empty subjects, which would be reported if they were checked; the
    // empty log shows that they are passed over. The valid course and election are second in their
    // tables, so both have id 2.
    void rowsOfOtherHoursAreNotChecked()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .subject(subjectRow("", 2))
            .course(courseRow("", "", {}, {}, 2))
            .election(electionRow("", "", 2))
            .course(courseRow("Math", "M1"))
            .election(electionRow("Doe", "Math"));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QCOMPARE(load.log, QString());
        QVERIFY(!load.error);
        QCOMPARE(ids(model.activities()), QList<int>({2, 2}));
    }

    // hoursRow takes hours, lines and course conflicts. For hours 4 the later 7 lines replace the
    // 5, and the conflicts come to 0 + 1 = 1. The row of hours 2 takes no part: with its -5 the
    // sum would not be above zero, and the desire would not be a wish.
    void laterHoursRowReplacesLinesButConflictsAdd()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 5, 0))
            .hours(hoursRow(4, 7, 1))
            .hours(hoursRow(2, 9, -5))
            .course(courseRow("Math", "M1"))
            .course(courseRow("Math", "M2"))
            .election(electionRow("Doe", "Math", 4, "M1"));
        GenerationData model;
        loadModel(model, {.careDesired = true});
        const activity election = model.activities().at(2);
        QCOMPARE(election.availableLines, 7);
        // Course conflicts are allowed: the desire is a wish.
        QCOMPARE(election.desiredCourse, 0);
        QCOMPARE(election.allowedCourses, QList<int>({1, 0}));
    }

    // The loops give 2 * 2 * 3 * 2 = 24 rows, and index 1 is the desired M2. Without care the
    // desire has no effect. With care, a course that is not found skips the election whatever the
    // other values are. A found one binds when no course conflicts are allowed: only {1} remains,
    // and desired stays -1 because there is nothing left to prefer. With conflicts it is a wish
    // held in desired, and only a forcing subject or tag also narrows the allowed list.
    void desiredCourse_data()
    {
        QTest::addColumn<bool>("careDesired");
        QTest::addColumn<int>("courseConflicts");
        QTest::addColumn<QString>("forcedBy");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("skipped");
        QTest::addColumn<QList<int>>("allowed");
        QTest::addColumn<int>("desired");
        for (bool care : {false, true}) {
            for (int conflicts : {0, 1}) {
                for (const char* forcedBy : {"subject", "tag", "none"}) {
                    for (bool found : {true, false}) {
                        const QByteArray name = QByteArray(care ? "care" : "ignore") +
                                                (conflicts ? ", conflicts" : ", no conflicts") +
                                                ", forced by " + forcedBy +
                                                (found ? ", found" : ", not found");
                        bool skipped = false;
                        QList<int> allowed{1, 0};
                        int desired = -1;
                        if (care && !found) {
                            skipped = true;
                        } else if (care && conflicts > 0) {
                            desired = 1;
                            if (QByteArray(forcedBy) != "none")
                                allowed = {1};
                        } else if (care) {
                            allowed = {1};
                        }
                        QTest::newRow(name.constData()) << care << conflicts << QString(forcedBy)
                                                        << found << skipped << allowed << desired;
                    }
                }
            }
        }
    }

    // Courses M1 and M2 of Math and A1 of Art; Doe elects Math with the tag T
    // and desires M2 (found) or M9 (not found).
    void desiredCourse()
    {
        QFETCH(bool, careDesired);
        QFETCH(int, courseConflicts);
        QFETCH(QString, forcedBy);
        QFETCH(bool, found);
        QFETCH(bool, skipped);
        QFETCH(QList<int>, allowed);
        QFETCH(int, desired);
        DatabaseFixture db;
        SubjectRow math = subjectRow("Math");
        math.forceDesires = forcedBy == "subject";
        DatasetBuilder(1)
            .hours(hoursRow(4, 6, courseConflicts))
            .subject(math)
            .tag("T", forcedBy == "tag")
            .course(courseRow("Math", "M1"))
            .course(courseRow("Math", "M2"))
            .course(courseRow("Art", "A1"))
            .election(electionRow("Doe", "Math", 4, found ? "M2" : "M9", "T"))
            .election(electionRow("Roe", "Math"));
        GenerationData model;
        const ModelLoad load = loadModel(model, {.careDesired = careDesired});
        const QList<activity> activities = model.activities();
        const QString missing =
            QString("A student %1 selected course M9, but it doesn't exist. Election will be "
                    "skiped!\n")
                .arg(doe);
        QCOMPARE(load.log.contains(missing), skipped);
        QVERIFY(!load.error);
        // Three courses and two elections make 5. A skipped election leaves no gap, so the second
        // election, row id 2, moves up to index 3.
        QCOMPARE(activities.size(), skipped ? 4 : 5);
        QCOMPARE(activities.at(0).electiveCount, 2);
        if (skipped) {
            QCOMPARE(activities.at(3).id, 2);
            return;
        }
        QCOMPARE(activities.at(3).id, 1);
        QCOMPARE(activities.at(3).allowedCourses, allowed);
        QCOMPARE(activities.at(3).desiredCourse, desired);
        // The second election has no desire and serves as a control: neither care nor forcing may
        // narrow its courses.
        QCOMPARE(activities.at(4).allowedCourses, QList<int>({1, 0}));
        QCOMPARE(activities.at(4).desiredCourse, -1);
    }

    // The desire names a course that exists, but of another subject.
    void desireOfAnotherSubjectIsNotFound()
    {
        // A1 has the right hours but the wrong subject, and X has the right subject but belongs to
        // hours 2. Both hours are loaded, so a desire must match subject and hours together.
        // Course conflicts are allowed here, which shows that even a wish must name an existing
        // course. Both elections are skipped and the 3 courses remain.
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6, 1))
            .course(courseRow("Math", "M1"))
            .course(courseRow("Art", "A1"))
            .course(courseRow("Math", "X", {}, {}, 2))
            .election(electionRow("Doe", "Math", 4, "A1"))
            .election(electionRow("Roe", "Math", 4, "X"));
        GenerationData model;
        const ModelLoad load = loadModel(model, {.hours = {"4", "2"}, .careDesired = true});
        QVERIFY(load.log.contains(
            QString("A student %1 selected course A1, but it doesn't exist. Election will be "
                    "skiped!\n")
                .arg(doe)));
        QVERIFY(load.log.contains(
            QString("A student %1 selected course X, but it doesn't exist. Election will be "
                    "skiped!\n")
                .arg(studentKey("Roe"))));
        QCOMPARE(model.activities().size(), 3);
    }

    // A binding desire reports the missing subject twice and a wish only once, while the missing
    // course is reported once in both cases. The counts depend on which steps look the subject up,
    // so a change to those steps shows up here.
    void desireWithoutCourseOfTheSubject_data()
    {
        QTest::addColumn<int>("courseConflicts");
        QTest::addColumn<int>("noCourseMessages");
        QTest::newRow("binding desires") << 0 << 2;
        QTest::newRow("desires are wishes") << 1 << 1;
    }

    void desireWithoutCourseOfTheSubject()
    {
        QFETCH(int, courseConflicts);
        QFETCH(int, noCourseMessages);
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6, courseConflicts))
            .course(courseRow("Math", "M1"))
            .election(electionRow("Doe", "Chem", 4, "C1"));
        GenerationData model;
        const ModelLoad load = loadModel(model, {.careDesired = true});
        QCOMPARE(load.log.count(QString("A student %1 selected subject Chem_4, but there is no "
                                        "course with this subject. Election will be skiped!\n")
                                    .arg(doe)),
                 noCourseMessages);
        QCOMPARE(load.log.count(QString("A student %1 selected course C1, but it doesn't exist. "
                                        "Election will be skiped!\n")
                                    .arg(doe)),
                 1);
        QCOMPARE(model.activities().size(), 1);
    }

    // The halves of B1 are activities 0 and 1, those of B2 are 2 and 3. The election names a
    // course and not a half, so its second half must desire index 1. Forcing leaves only that
    // index, while a wish also keeps the matching half of B2.
    void secondHalfDesiresTheSecondHalf_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QList<int>>("firstAllowed");
        QTest::addColumn<QList<int>>("secondAllowed");
        QTest::newRow("wish") << false << QList<int>({2, 0}) << QList<int>({3, 1});
        QTest::newRow("forced") << true << QList<int>({0}) << QList<int>({1});
    }

    void secondHalfDesiresTheSecondHalf()
    {
        QFETCH(bool, forced);
        QFETCH(QList<int>, firstAllowed);
        QFETCH(QList<int>, secondAllowed);
        DatabaseFixture db;
        SubjectRow bio = twoLineSubjectRow("Bio");
        bio.forceDesires = forced;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6, 1))
            .subject(bio)
            .course(courseRow("Bio", "B1"))
            .course(courseRow("Bio", "B2"))
            .election(electionRow("Doe", "Bio", 4, "B1"));
        GenerationData model;
        loadModel(model, {.careDesired = true});
        const QList<activity> activities = model.activities();
        QCOMPARE(activities.size(), 6);
        QCOMPARE(activities.at(4).desiredCourse, 0);
        QCOMPARE(activities.at(5).desiredCourse, 1);
        QCOMPARE(activities.at(4).allowedCourses, firstAllowed);
        QCOMPARE(activities.at(5).allowedCourses, secondAllowed);
    }

    // The first election desires a course that does not exist, which would skip it under
    // careDesired. Here both elections stay, the log is empty, and neither the forcing subject nor
    // the forcing tag narrows their courses.
    void withoutCareDesiresAndTagsAreIgnored()
    {
        DatabaseFixture db;
        SubjectRow math = subjectRow("Math");
        math.forceDesires = true;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .subject(math)
            .tag("T", true)
            .course(courseRow("Math", "M1"))
            .course(courseRow("Math", "M2"))
            .election(electionRow("Doe", "Math", 4, "nowhere", "T"))
            .election(electionRow("Roe", "Math", 4, "M1", "T"));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QCOMPARE(load.log, QString());
        QCOMPARE(model.activities().size(), 4);
        QCOMPARE(model.activities().at(2).allowedCourses, QList<int>({1, 0}));
        QCOMPARE(model.activities().at(3).allowedCourses, QList<int>({1, 0}));
    }

    // The count is taken from the election rows and not from the resulting activities: the second
    // election is skipped for its unknown course, yet both courses count 3. The last two ids, 1
    // and 3, show the gap.
    void electiveCountIncludesSkippedElections()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(courseRow("Math", "M1"))
            .course(courseRow("Math", "M2"))
            .election(electionRow("Doe", "Math"))
            .election(electionRow("Roe", "Math", 4, "M9"))
            .election(electionRow("Poe", "Math", 4, "M1"));
        GenerationData model;
        loadModel(model, {.careDesired = true});
        QCOMPARE(ids(model.activities()), QList<int>({1, 2, 1, 3}));
        QCOMPARE(model.activities().at(0).electiveCount, 3);
        QCOMPARE(model.activities().at(1).electiveCount, 3);
        // No course conflicts are allowed, so the desire for M1 binds and only index 0 is left.
        QCOMPARE(model.activities().at(3).allowedCourses, QList<int>({0}));
    }

    // Empty names and birthday give the key __, which matches no known student. The election is
    // still listed, with student -1, so the error flag must be heeded before that field is used as
    // an index.
    void electionOfAStudentWithoutNames()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(courseRow("Math", "M1"))
            .election({"", "", "", "Math", 4, {}, {}});
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QVERIFY(load.error);
        QVERIFY(load.log.contains("Missing student in database.\n"));
        QVERIFY(load.log.contains("Unknown student __ in table 'elections' of the database.\n"));
        QCOMPARE(model.activities().size(), 2);
        QCOMPARE(model.activities().at(1).student, -1);
    }

    // A course and an election without a subject: reported wherever they are
    // read, and the election's key is not among the subjects.
    void emptySubjects()
    {
        // The subject key joins name and hours, so an empty name gives _4. The expected counts
        // follow from how often loading reads each table, and an added or removed read changes
        // them. Both rows still become activities, although the load has failed.
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .subject(subjectRow(""))
            .course(courseRow("", "M1", "Smith"))
            .election(electionRow("Doe", ""));
        GenerationData model;
        const ModelLoad load = loadModel(model, {.careTeachers = true});
        QVERIFY(load.error);
        QCOMPARE(load.log.count("Missing subject in table 'courses' of the database.\n"), 4);
        QCOMPARE(load.log.count("Missing subject in table 'subjects' of the database.\n"), 2);
        QCOMPARE(load.log.count("Missing subject in table 'elections' of the database.\n"), 1);
        QCOMPARE(load.log.count("Missing subject in database.\n"), 1);
        QVERIFY(load.log.contains("Looks like course with id=1, subject=_4 and teacher=Smith is "
                                  "not selected by a student.\n"));
        QVERIFY(load.log.contains("Critical problem. Unkown subject _4.\n"));
        QCOMPARE(model.activities().size(), 2);
        QCOMPARE(model.activities().at(0).electiveCount, -1);
    }

    void missingCourseName()
    {
        DatabaseFixture db;
        DatasetBuilder(1).hours(hoursRow(4, 6)).course(courseRow("Math", ""));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QVERIFY(load.error);
        // Once while numbering the activities, once for the course electives.
        QCOMPARE(load.log.count("Missing course in table 'courses' of the database.\n"), 2);
    }

    // When only one of the two reads of the courses succeeds, the numbering
    // and the built courses disagree; the list then refers to nothing
    // outside itself.
    void courseReadsThatDisagree()
    {
        // The table is made again without its course column. A query that names the column fails,
        // while one that does without it still delivers the two rows, so the steps of one load see
        // different courses.
        DatabaseFixture db;
        DatasetBuilder(1).hours(hoursRow(4, 6)).election(electionRow("Doe", "Math"));
        DatabaseFixture::exec("DROP TABLE table_1_courses");
        DatabaseFixture::exec(
            "CREATE TABLE table_1_courses (" + SqlDialect::idColumn() +
            ", subject "
            "VARCHAR(100), teacher VARCHAR(100), hours INTEGER, room VARCHAR(100), "
            "minStudentsInternal INTEGER, maxStudentsInternal INTEGER, sameStartingTime INTEGER, "
            "fixedLine INTEGER, fixedLine2 INTEGER)");
        for (int i = 0; i < 2; ++i)
            DatabaseFixture::exec("INSERT INTO table_1_courses (subject, teacher, hours, room, "
                                  "minStudentsInternal, maxStudentsInternal, sameStartingTime, "
                                  "fixedLine, fixedLine2) VALUES ('Math', '', 4, '', 0, 30, -1, "
                                  "0, 0)");
        GenerationData model;
        const ModelLoad load = loadModel(model, {.maxSubjectConflicts = 1, .lineCount = 7});
        QVERIFY(load.error);
        QVERIFY(load.log.contains(
            "SQL-Query: SELECT id, subject, course, teacher, hours FROM table_1_courses; \n\n"));
        const QList<activity> activities = model.activities();
        QCOMPARE(activities.size(), 2);
        for (const activity& item : activities) {
            QVERIFY(item.isCourse);
            // An index from the failed read could point past the end of the list, so each one is
            // held against the size of the list it refers to.
            for (int index : item.allowedCourses + item.sameSubjectCourses)
                QVERIFY(index >= 0 && index < activities.size());
        }
        QCOMPARE(model.courseElectives().size(), 2);
        QCOMPARE(model.sameLineMates().size(), 2);
    }

    // A tag or election read that fails must not pass as a dataset without
    // forcing tags or without elections.
    void failingTagOrElectionReadIsReported_data()
    {
        // damage is SQL that runs after the dataset is built, and statement is the query expected
        // in the log. The second row makes the elections table again without the desire column and
        // puts an election back, so it is the missing column that makes the read fail.
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QString>("statement");
        QTest::newRow("tags table missing")
            << QStringList{"DROP TABLE table_1_tags"}
            << "SELECT tag FROM table_1_tags WHERE forceDesires = 1; ";
        QTest::newRow("elections without desire")
            << QStringList{"DROP TABLE table_1_elections",
                           "CREATE TABLE table_1_elections (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "lastName VARCHAR(100), firstName VARCHAR(100), birthday VARCHAR(100), "
                           "subject VARCHAR(100), hours INTEGER, tag VARCHAR(100))",
                           "INSERT INTO table_1_elections (lastName, firstName, birthday, subject, "
                           "hours, tag) VALUES ('Doe', 'F', '2008-01-01', 'Math', 4, '')"}
            << "SELECT id, lastName, firstName, birthday, subject, hours, tag, desire FROM "
               "table_1_elections; ";
    }

    // The damage is written with SQLite's id column, which is replaced by the one of the database
    // in use before each statement runs.
    void failingTagOrElectionReadIsReported()
    {
        QFETCH(QStringList, damage);
        QFETCH(QString, statement);
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(courseRow("Math", "M1"))
            .election(electionRow("Doe", "Math"));
        // The rows are made before the connection, which knows the id column.
        for (const QString& sql : std::as_const(damage))
            DatabaseFixture::exec(QString(sql).replace("id INTEGER PRIMARY KEY AUTOINCREMENT",
                                                       SqlDialect::idColumn()));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QVERIFY(load.error);
        // The SQL error has to be the first message, so nothing may be logged before it, such as
        // the remark about a dataset without students.
        QVERIFY2(load.log.startsWith("SQL-Error: "), qPrintable(load.log));
        QVERIFY2(load.log.contains("SQL-Query: " + statement + "\n\n"), qPrintable(load.log));
    }
};

NORVAK_TEST_MAIN(ModelActivitiesTest)
#include "tst_model_activities.moc"
