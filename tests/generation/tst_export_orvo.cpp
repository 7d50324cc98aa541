#include "generation/RunContext.h"
#include "support/DatabaseFixture.h"
#include "support/GroupFixture.h"
#include "support/SampleRun.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

using namespace GroupFixture;

class OrvoExportTest : public QObject {
    Q_OBJECT

    QTemporaryDir exportDir;

private slots:
    void sampleRunGivesTheExpectedFiles()
    {
        DatabaseFixture db;
        SampleRun::checkExport(NORVAK_SOURCE_DIR "/tests/generation/data/golden", exportDir.path(),
                               "Export-Orvo", "Orvo-Export saved into ");
    }

    // The second half of a two-line course or election never gives a row of
    // its own; an election is represented by its first half alone.
    void twoLineActivitiesGiveOneRow()
    {
        RunContext run;
        QString log;
        run.log = &log;
        run.yearName = "Q1";
        run.maps.courseName = {{1, "Bi"}};
        run.maps.courseSubject = {{1, "Bio"}};
        run.maps.electionStudentName = {{7, "A B 1"}, {8, "C D 2"}};
        setGroup({course(1, 0, 30, 1), course(1, 0, 30, 0), election(7, 0, {0}, -1, 3),
                  election(7, 0, {1}, -1, 2), election(8, 1, {0}, -1, 5),
                  election(8, 1, {1}, -1, 4)},
                 {"A_B_1", "C_D_2"}, 2, 0);
        place(0, 0);
        place(1, 1);
        place(2, 0, 0);
        place(3, 1, 1);
        place(5, 1, 1); // only the second half of C D's election is placed
        gatherOrvoRows(run);
        QCOMPARE(run.exports.orvoStudents,
                 QStringList({"\"Q1\",,\"Q1_Bi\",1,,,", "\"Q1\",0,\"Q1_Bi\",0,\"A B 1\",1,"}));
        QCOMPARE(run.exports.orvoActivities,
                 QStringList({"\"Q1_Bi\",\"Bio\",\"\",\"\",,\"\",1,100,1,"}));
    }

    // Rows of later groups are sorted in among the earlier ones; a student in
    // the extra line has no subgroup row.
    void rowsOfAllGroupsSortTogether()
    {
        RunContext run;
        QString log;
        run.log = &log;
        run.yearName = "Y";
        run.maps.courseName = {{1, "Zeta"}, {2, "Alpha"}};
        run.maps.electionStudentName = {{5, "S"}};
        setGroup({course(1, 0, 9), election(5, 0, {0})}, {"S"}, 2, 1);
        place(0, 0);
        placeInExtraLine(1);
        gatherOrvoRows(run);
        setGroup({course(2, 0, 9)}, {}, 1, 0);
        gatherOrvoRows(run);
        QCOMPARE(run.exports.orvoStudents,
                 QStringList({"\"Y\",,\"Y_Alpha\",0,,,", "\"Y\",,\"Y_Zeta\",0,,,"}));
        QCOMPARE(run.exports.orvoActivities.size(), 2);
        QVERIFY(run.exports.orvoActivities.first().startsWith("\"Y_Alpha\""));
    }
};

NORVAK_TEST_MAIN(OrvoExportTest)
#include "tst_export_orvo.moc"
