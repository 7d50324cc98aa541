#include "generation/GeneratorState.h"
#include "generation/RunContext.h"
#include "support/GroupFixture.h"
#include "support/TestMain.h"

using namespace GroupFixture;

class ReportGroupTest : public QObject {
    Q_OBJECT

    static RunContext newRun()
    {
        RunContext run;
        run.maps.courseName = {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}};
        run.maps.courseSubject = {{1, "Ma"}, {2, "Ma"}, {3, "En"}, {4, "En"}};
        run.maps.electionStudentName = {{10, "S T 1"}, {11, "U V 2"}};
        return run;
    }

private slots:
    // Labels 1 to 9 get a leading zero; 100 sorts as text among the labels
    // beginning with 10; unplaced courses come last as "???".
    void lineLabelsAndTheirOrder()
    {
        RunContext run = newRun();
        run.lineOffset = 9;
        setGroup({course(1, 0, 9), course(2, 0, 9), course(3, 0, 9)}, {}, 3, 0);
        place(0, 0);
        place(1, 2);
        reportGroupResult(run);
        run.lineOffset = 100;
        setGroup({course(4, 0, 9)}, {}, 1, 0);
        place(0, 0);
        reportGroupResult(run);
        QCOMPARE(run.reports.linesText,
                 QString("Line: 9 - Number of students: 0\nLine: 10 - Number of students: 0\n"
                         "Line: 11 - Number of students: 0\nLine: 100 - Number of students: 0\n"));
        QStringList labels;
        for (const QString& entry : std::as_const(run.reports.coursesByLine))
            labels << entry.section(' ', 1, 1);
        QCOMPARE(labels, QStringList({"09", "100", "11", "???"}));
        QCOMPARE(run.reports.coursesByName.first(),
                 QString("Course A - Number of Students: 0 - Line 9 - Teacher  - Room \n"));
    }

    // The shortage and excess parts stand in all four course lists.
    void courseSizeLimits()
    {
        RunContext run = newRun();
        run.maps.courseTeacher = {{1, "T"}};
        run.maps.courseRoom = {{1, "R"}};
        setGroup({course(1, 3, 9), election(10, 0, {0}), election(11, 1, {0})}, {"S", "U"}, 1, 0);
        place(0, 0);
        reportGroupResult(run);
        const QString shortage = " - !Missing students!: 3\n";
        for (const QStringList& list : {run.reports.coursesByLine, run.reports.coursesByName,
                                        run.reports.teachersByLine, run.reports.roomsByLine})
            QVERIFY2(list.first().endsWith(shortage), qPrintable(list.first()));

        RunContext over = newRun();
        setGroup({course(1, 0, 1), election(10, 0, {0}), election(11, 1, {0})}, {"S", "U"}, 1, 0);
        place(0, 0);
        place(1, 0, 0);
        place(2, 0, 0);
        reportGroupResult(over);
        QCOMPARE(over.reports.coursesByLine.first(),
                 QString("Line 01 - Course A - Teacher  - Room  - Number of Students: 2 - !To many "
                         "students!: 1\n"));
    }

    void courseConflicts_data()
    {
        QTest::addColumn<bool>("care");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("cared about") << true << QStringList({"S_T_1 B -> A\n"});
        QTest::newRow("not cared about") << false << QStringList();
    }
    // Only a placed election outside the extra line whose course is not its
    // desired one is a course conflict.
    void courseConflicts()
    {
        QFETCH(bool, care);
        QFETCH(QStringList, expected);
        RunContext run = newRun();
        run.careDesiredCourses = care;
        setGroup({course(1, 0, 9), course(2, 0, 9), election(10, 0, {0, 1}, 1),
                  election(11, 1, {0, 1}, 1), election(10, 0, {0, 1}, 1), election(11, 1, {0, 1})},
                 {"S_T_1", "U_V_2"}, 3, 1);
        place(0, 0);
        place(1, 1);
        place(2, 0, 0);         // not the desired course
        placeInExtraLine(3);    // in the extra line
        place(5, 0, 0);         // no desired course
        reportGroupResult(run); // activity 4 stays unplaced
        QCOMPARE(run.reports.courseConflicts, expected);
    }

    // On a tie the earlier course is named; unplaced courses do not count;
    // the entries sort as text.
    void spreadOfCourseSize()
    {
        RunContext run = newRun();
        run.maps.courseName[5] = "E";
        run.maps.courseSubject = {{1, "Ma"}, {2, "Ma"}, {3, "Ma"}, {4, "En"}, {5, "En"}};
        setGroup({course(1, 0, 99), course(2, 0, 99), course(3, 0, 99), course(4, 0, 99),
                  course(5, 0, 99)},
                 QStringList(20, "s"), 2, 0);
        for (int c = 0; c < 4; ++c)
            place(c, 0);
        generatorState.studentsInCourse = {12, 12, 0, 3, 0, 0};
        reportGroupResult(run);
        QCOMPARE(run.reports.courseSizeSpread, QStringList({"12 = 12 - 0 (A - C)\n"}));
        place(4, 1);
        run.reports.courseSizeSpread.clear();
        reportGroupResult(run);
        QCOMPARE(run.reports.courseSizeSpread,
                 QStringList({"12 = 12 - 0 (A - C)\n", "3 = 3 - 0 (D - E)\n"}));
    }

    // A subject whose courses all have one size gives no entry.
    void noSpreadForEqualSizes()
    {
        RunContext run = newRun();
        setGroup({course(1, 0, 9), course(2, 0, 9), course(3, 0, 9)}, {"s"}, 1, 0);
        place(0, 0);
        place(1, 0);
        reportGroupResult(run);
        QCOMPARE(run.reports.courseSizeSpread, QStringList());
    }
};

NORVAK_TEST_MAIN(ReportGroupTest)
#include "tst_report_group.moc"
