// The statements of course creation, planned from the tables as shown.
#include "mainwindow/editors/CourseCreationPlan.h"
#include "support/TestMain.h"

namespace {

// Rows written compactly: fields separated by "|".
QStringList fields(const QString& row)
{
    // Empty parts are kept, so "3||" gives the three fields "3", "" and "". A row therefore needs
    // all its separators, because the callers index the parts without checking how many there are.
    return row.split(QLatin1Char('|'));
}

CourseCreationInput input(const QStringList& hoursRows, const QStringList& courses,
                          const QStringList& planning)
{
    // The dataset ID 4 has to agree with the 4 in statementsOf(), as it ends up in the table name
    // table_4_courses.
    CourseCreationInput in;
    in.datasetId = 4;
    for (const QString& row : hoursRows)
        in.hoursRows << CourseNamingRow{fields(row)[0], fields(row)[1], fields(row)[2]};
    for (const QString& row : courses)
        in.courses << ShownCourseRow{fields(row)[0], fields(row)[1], fields(row)[2],
                                     fields(row)[3]};
    for (const QString& row : planning)
        in.planning << PlanningTargetRow{fields(row)[0], fields(row)[1], fields(row)[2],
                                         fields(row)[3]};
    return in;
}

// "+subject|name|hours" for a new course, "-id" for a deletion.
QStringList statementsOf(const QStringList& expected)
{
    // The expected texts come from the statement functions themselves, so the plan rows test only
    // which statements come and in which order. Their wording is pinned once, in statementTexts().
    QStringList statements;
    for (const QString& line : expected) {
        // The sign is cut off before the number is read: "-9" means the course with ID 9, not a
        // negative ID.
        if (line.startsWith(QLatin1Char('-'))) {
            statements << deleteCourseStatement(4, line.mid(1).toInt());
        } else {
            const QStringList f = fields(line.mid(1));
            statements << newCourseStatement(4, f[0], f[1], f[2].toInt());
        }
    }
    return statements;
}

} // namespace

class CoursePlanTest : public QObject {
    Q_OBJECT

private slots:
    // The statements as they reach the database, byte for byte.
    void statementTexts()
    {
        // The quote is doubled in the subject and in the name, while the hours stand as a bare
        // number. The closing "; " with its blank belongs to the text.
        QCOMPARE(newCourseStatement(4, "O'Neil", "G O'Neil-1", 3),
                 QString("INSERT INTO table_4_courses (subject, course, teacher, hours, room, tag, "
                         "minStudents, maxStudents, minStudentsInternal, maxStudentsInternal, "
                         "sameStartingTime, fixedLine, fixedLine2) VALUES ('O''Neil', "
                         "'G O''Neil-1', '', 3, '', '', -1, -1, -1, -1, -1, 0, 0); "));
        QCOMPARE(deleteCourseStatement(4, 17),
                 QString("DELETE FROM table_4_courses WHERE id = 17; "));
    }

    void plan_data()
    {
        QTest::addColumn<QStringList>("hoursRows");  // hours|prefix|suffix
        QTest::addColumn<QStringList>("courses");    // id|subject|hours|course, as shown
        QTest::addColumn<QStringList>("planning");   // subject|hours|target|actual
        QTest::addColumn<QStringList>("statements"); // +subject|name|hours or -id
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("deleted");

        // The target 4 less the actual 2 leaves two courses to add. A name is prefix, subject,
        // suffix and number, and the gaps are filled from below: 1 and 3 are taken, so GMath-2 and
        // GMath-4 follow.
        QTest::newRow("numbers 1 and 3 taken: 2 and 4 are added")
            << QStringList{"3|G|-"} << QStringList{"1|Math|3|GMath-1", "2|Math|3|GMath-3"}
            << QStringList{"Math|3|4|2"} << QStringList{"+Math|GMath-2|3", "+Math|GMath-4|3"} << 2
            << 0;
        // Taken names are looked up across all subjects: Math1 belongs to Bio, so the first Math
        // course becomes Math2.
        QTest::newRow("a name another subject's course bears is skipped")
            << QStringList{"3||"} << QStringList{"1|Bio|3|Math1"} << QStringList{"Math|3|1|0"}
            << QStringList{"+Math|Math2|3"} << 1 << 0;
        QTest::newRow("plain decimal numbers")
            << QStringList{"2||"} << QStringList{"1|Art|2|Art1", "2|Art|2|Art2", "3|Art|2|Art3",
                                                 "4|Art|2|Art4", "5|Art|2|Art5", "6|Art|2|Art6",
                                                 "7|Art|2|Art7", "8|Art|2|Art8", "9|Art|2|Art9"}
            << QStringList{"Art|2|10|9"} << QStringList{"+Art|Art10|2"} << 1 << 0;
        // The prefix G and the suffix "-" belong to 3 hours and must not leak into the courses
        // with 5.
        QTest::newRow("hours without a row: subject and number alone")
            << QStringList{"3|G|-"} << QStringList{} << QStringList{"Math|5|2|0"}
            << QStringList{"+Math|Math1|5", "+Math|Math2|5"} << 2 << 0;
        QTest::newRow("of two hours rows the lower one names")
            << QStringList{"3|A|", "3|B|x"} << QStringList{} << QStringList{"Math|3|1|0"}
            << QStringList{"+Math|BMathx1|3"} << 1 << 0;
        // The first planning row takes Math1 and Math2. The second has to see these planned names,
        // although no shown course bears them, and goes on with Math3.
        QTest::newRow("two planning rows: taken names grow during the run")
            << QStringList{} << QStringList{} << QStringList{"Math|3|2|0", "Math|3|1|0"}
            << QStringList{"+Math|Math1|3", "+Math|Math2|3", "+Math|Math3|3"} << 3 << 0;
        QTest::newRow("targets met: nothing")
            << QStringList{"3||"} << QStringList{"1|Math|3|Math1"} << QStringList{"Math|3|1|1"}
            << QStringList{} << 0 << 0;
        // The surplus is 3 - 1 = 2. Walking up from the last row, 6 (2 hours) and 4 (Art) do not
        // match, so 9 and then 2 go and 5 stays. Position decides, neither ID nor name.
        QTest::newRow("surplus: the lowest matching rows as shown, whatever their names")
            << QStringList{}
            << QStringList{"5|Math|3|Math3", "2|Math|3|Math1", "9|Math|3|Math2", "4|Art|3|Art1",
                           "6|Math|2|Math1"}
            << QStringList{"Math|3|1|3"} << QStringList{"-9", "-2"} << 0 << 2;
        // Each planning row has a surplus of 2. The second walk passes 9 and 2 without counting
        // them again and finds only 5, which makes three deletions instead of four.
        QTest::newRow("two planning rows: a course is deleted and counted once")
            << QStringList{} << QStringList{"5|Math|3|M3", "2|Math|3|M1", "9|Math|3|M2"}
            << QStringList{"Math|3|1|3", "Math|3|1|3"} << QStringList{"-9", "-2", "-5"} << 0 << 3;
        QTest::newRow("the walk ends at the first row")
            << QStringList{} << QStringList{"5|Math|3|M3"} << QStringList{"Math|3|0|4"}
            << QStringList{"-5"} << 0 << 1;
        QTest::newRow("subject and hours compare exactly and case-sensitively")
            << QStringList{} << QStringList{"1|math|3|m1", "2|Math|03|M1", "3|Math |3|M2"}
            << QStringList{"Math|3|0|3"} << QStringList{} << 0 << 0;
        // "many" is read as 0, so the surplus is 0 - 2 and both courses go, the lower row first.
        QTest::newRow("a target without a whole number counts as 0")
            << QStringList{} << QStringList{"1|Math|3|M1", "2|Math|3|M2"}
            << QStringList{"Math|3|many|2"} << QStringList{"-2", "-1"} << 0 << 2;
        QTest::newRow("an actual number without a whole number counts as 0")
            << QStringList{} << QStringList{} << QStringList{"Math|3|1|"}
            << QStringList{"+Math|Math1|3"} << 1 << 0;
        QTest::newRow("hours that are no whole number make no course")
            << QStringList{} << QStringList{} << QStringList{"Math|3); DROP TABLE x; --|2|0"}
            << QStringList{} << 0 << 0;
        // The lower row is reached first, but its ID gives no statement and does not count. The
        // walk goes on to course 1, so one deletion is reported for a surplus of 2.
        QTest::newRow("an ID that is no whole number is passed over")
            << QStringList{} << QStringList{"1|Math|3|M1", "1 OR 1=1|Math|3|M2"}
            << QStringList{"Math|3|0|2"} << QStringList{"-1"} << 0 << 1;
    }

    void plan()
    {
        QFETCH(QStringList, hoursRows);
        QFETCH(QStringList, courses);
        QFETCH(QStringList, planning);
        QFETCH(QStringList, statements);
        QFETCH(int, added);
        QFETCH(int, deleted);
        // The counts are compared apart from the statements, since they are results of their own
        // and could drift from the list.
        const CourseCreationPlan plan = planCourseCreation(input(hoursRows, courses, planning));
        QCOMPARE(plan.statements, statementsOf(statements));
        QCOMPARE(plan.added, added);
        QCOMPARE(plan.deleted, deleted);
    }
};

NORVAK_TEST_MAIN(CoursePlanTest)
#include "tst_courseplan.moc"
