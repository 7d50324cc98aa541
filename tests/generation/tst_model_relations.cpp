/*
 * Checks the index lists a loaded model keeps between its activities: the student activities that
 * can take a course, the courses bound to the same line, and the students to be kept apart. Course
 * activities come first in reading order, with two for a two-line course, and the student
 * activities follow. The expected lists therefore depend on the order in which a test adds its
 * rows. Position in the outer list is the activity index for electives and mates, but the student
 * index for students not together.
 */
#include "generation/GenerationData.h"
#include "support/Capture.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ModelLoad.h"
#include "support/TestMain.h"

namespace {

// Courses with the same group value must share a line. Zero is a valid group value, so a course
// without a group has to come from courseRow instead.
CourseRow grouped(const QString& subject, const QString& name, int group,
                  const QString& teacher = {}, const QString& room = {})
{
    CourseRow row = courseRow(subject, name, teacher, room);
    row.sameStartingTime = group;
    return row;
}

using Lists = QList<QList<int>>;

} // namespace

// Course electives, same-line mates and students not together.
class ModelRelationsTest : public QObject {
    Q_OBJECT

private slots:
    void courseElectivesPerCourseActivity()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .subject(twoLineSubjectRow("Bio"))
            .course(courseRow("Math", "M1"))
            .course(courseRow("Bio", "B1"))
            .course(courseRow("Art", "A1"))
            .course(courseRow("Math", "M2"))
            .election(electionRow("Doe", "Bio"))
            .election(electionRow("Doe", "Math"))
            .election(electionRow("Roe", "Bio"));
        GenerationData model;
        loadModel(model);
        // Course activities 0 to 4 (Bio takes 1 and 2); students 5 to 9.
        QCOMPARE(model.courseElectives(), Lists({{7}, {5, 8}, {6, 9}, {}, {7}}));
    }

    // The skipped elections (no course of the subject, or a desire for a
    // course that does not exist) take no index.
    void skippedElectionsShiftNoIndex()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(courseRow("Math", "M1"))
            .course(courseRow("Art", "A1"))
            .election(electionRow("Doe", "Chem"))
            .election(electionRow("Doe", "Math"))
            .election(electionRow("Roe", "Art", 4, "A9"))
            .election(electionRow("Roe", "Math"))
            .election(electionRow("Poe", "Art"));
        GenerationData model;
        loadModel(model, {.careDesired = true});
        QCOMPARE(model.activities().size(), 5);
        // Ids count the elections from 1 and keep the gaps of the skipped ones, while indexes stay
        // dense: the elections at places 2, 4 and 5 become activities 2, 3 and 4. The elective
        // lists hold the indexes, so an id must not be used to look up an activity.
        QCOMPARE(model.activities().at(2).id, 2);
        QCOMPARE(model.activities().at(3).id, 4);
        QCOMPARE(model.activities().at(4).id, 5);
        QCOMPARE(model.courseElectives(), Lists({{2, 3}, {4}}));
    }

    // A lone group member is worth a notice, not an error. The logged course ID counts from 1, so
    // ID 2 is the activity with index 1.
    void groupOfOneHasNoMate()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(courseRow("Math", "M1"))
            .course(grouped("Art", "A1", 3));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QCOMPARE(load.log.count("Course ID 2 has a same line constraint but no mate. This will "
                                "have no effect.\n"),
                 1);
        QVERIFY(!load.error);
        QCOMPARE(model.sameLineMates(), Lists({{}, {}}));
    }

    void matesInReverseOrderOfReading()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(grouped("Math", "A", 1))
            .course(grouped("Art", "B", 1))
            .course(courseRow("Bio", "X"))
            .course(grouped("Chem", "C", 1))
            .course(grouped("Geo", "D", 2))
            .course(grouped("Eng", "E", 2))
            .election(electionRow("Doe", "Bio"));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QCOMPARE(load.log, QString());
        // The mates are listed by falling index, as for A with 3 before 1, and X, which has no
        // group, gets an empty list. The dumps compared between processes depend on such an order
        // being fixed.
        QCOMPARE(model.sameLineMates(), Lists({{3, 1}, {3, 0}, {}, {1, 0}, {5}, {4}}));
    }

    void groupValueZeroIsAGroupToo()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(grouped("Math", "A", 0))
            .course(grouped("Art", "B", 0));
        GenerationData model;
        // The capture must start before the load, because the messages are emitted while the model
        // is built.
        MessageCapture debug;
        loadModel(model);
        QCOMPARE(model.sameLineMates(), Lists({{1}, {0}}));
        QCOMPARE(debug.messages().count("IS THIS A BUG???"), 2);
    }

    // The second halves pair with every other member; first halves only
    // with other first halves.
    void twoLineCoursesInAGroup()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .subject(twoLineSubjectRow("Bio"))
            .subject(twoLineSubjectRow("Chem"))
            .course(grouped("Bio", "B1", 1))
            .course(grouped("Chem", "C1", 1))
            .course(grouped("Bio", "B2", 2))
            .course(grouped("Math", "M1", 2));
        GenerationData model;
        loadModel(model);
        // B1: 0, 1; C1: 2, 3; B2: 4, 5; M1: 6.
        QCOMPARE(model.sameLineMates(), Lists({{2}, {3}, {0}, {1}, {}, {6}, {5}}));
    }

    // One clash between two mates is logged twice, hence 2 messages for a single pair. The care
    // column switches teachers and rooms together.
    void teachersAndRoomsTwiceInALine_data()
    {
        QTest::addColumn<bool>("care");
        QTest::addColumn<QString>("secondTeacher");
        QTest::addColumn<int>("messages");
        QTest::newRow("same, cared about") << true << "Smith" << 2;
        QTest::newRow("same, not cared about") << false << "Smith" << 0;
        QTest::newRow("different") << true << "Jones" << 0;
    }

    void teachersAndRoomsTwiceInALine()
    {
        QFETCH(bool, care);
        QFETCH(QString, secondTeacher);
        QFETCH(int, messages);
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(grouped("Math", "M1", 1, "Smith", "R1"))
            .course(grouped("Art", "A1", 1, secondTeacher, secondTeacher == "Smith" ? "R1" : "R2"));
        GenerationData model;
        const ModelLoad load = loadModel(model, {.careTeachers = care, .careRooms = care});
        QCOMPARE(load.log.count("Impossible. Teacher Smith is 2 times in the same line.\n"),
                 messages);
        QCOMPARE(load.log.count("Impossible. Room R1 is 2 times in the same line.\n"), messages);
        QCOMPARE(load.error, messages > 0);
    }

    // Both elections can go to M1 alone, so the student would sit in one course twice. This gives
    // one general message for the dataset instead of one per election.
    void studentTwiceInOneCourse()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(courseRow("Math", "M1"))
            .election(electionRow("Doe", "Math"))
            .election(electionRow("Doe", "Math"));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QVERIFY(load.error);
        QCOMPARE(load.log.count("There is a critical error in your dataset. Maybe because you "
                                "have got two times the same subject in your dataset? Generating "
                                "might fail. Please fix this problem.\n"),
                 1);
    }

    // Doe can only take M1 and only A1, which must share a line.
    void studentTwiceInALine()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(grouped("Math", "M1", 1))
            .course(grouped("Art", "A1", 1))
            .election(electionRow("Doe", "Math"))
            .election(electionRow("Doe", "Art"))
            .election(electionRow("Roe", "Art"));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QVERIFY(load.error);
        // A single arg call fills both copies, because it replaces each occurrence of the lowest
        // place marker. Comparing the whole log also proves that Roe, who elects just one of the
        // two mates, causes no message.
        QCOMPARE(load.log, QString("Impossible. Student %1 is 2 times in the same line.\n")
                               .repeated(2)
                               .arg(studentKey("Doe")));
    }

    void studentsNotTogetherBothWays()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(courseRow("Math", "M1"))
            .election(electionRow("Doe", "Math"))
            .election(electionRow("Roe", "Math"))
            .election(electionRow("Poe", "Math"))
            .notTogether(studentRow("Doe"), studentRow("Poe"))
            .notTogether(studentRow("Poe"), studentRow("Doe"))
            .notTogether(studentRow("Roe"), studentRow("Nobody"))
            .notTogether(studentRow("Roe"), studentRow("Doe"));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QVERIFY(!load.error);
        // The numbers are student indexes: Doe 0, Roe 1, Poe 2. Each row is entered on both sides
        // and duplicates are kept, so the first two rows give Doe the entry 2 twice and Poe the
        // entry 0 twice. The row with the unknown student is dropped without an error.
        QCOMPARE(model.studentsNotTogether(), Lists({{2, 2, 1}, {0}, {0, 0}}));
    }

    void studentsNotTogetherTableMissing()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .hours(hoursRow(4, 6))
            .course(courseRow("Math", "M1"))
            .election(electionRow("Doe", "Math"));
        // The table is dropped after the builder has filled the dataset, so this one query fails
        // while courses and elections still load.
        DatabaseFixture::exec("DROP TABLE table_1_students_not_together");
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QVERIFY(load.error);
        QVERIFY(load.log.contains("SQL-Query: SELECT lastName1, firstName1, birthday1, lastName2, "
                                  "firstName2, birthday2 FROM table_1_students_not_together ; "
                                  "\n\n"));
        // The list keeps one empty entry for Doe, so it can still be indexed by student after the
        // failure.
        QCOMPARE(model.studentsNotTogether(), Lists({{}}));
    }
};

NORVAK_TEST_MAIN(ModelRelationsTest)
#include "tst_model_relations.moc"
