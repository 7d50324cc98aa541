#include "generation/ExportKurs42.h"
#include "generation/RunContext.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/GroupFixture.h"
#include "support/SampleRun.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

using namespace GroupFixture;

class Kurs42ExportTest : public QObject {
    Q_OBJECT

    QTemporaryDir exportDir;

private slots:
    void sampleRunGivesTheExpectedFiles()
    {
        DatabaseFixture db;
        SampleRun::checkExport(NORVAK_SOURCE_DIR "/tests/generation/data/golden", exportDir.path(),
                               "Export-Kurs42", "Kurs42-Export saved into ");
    }

    // Kurs42 counts lines from 0 and the extra line has no Schiene; the
    // second group's first line follows the first group's last.
    void linesCountFromZeroOverGroups()
    {
        RunContext run;
        run.maps.courseName = {{1, "A"}, {2, "B"}};
        setGroup({course(1, 0, 9)}, {}, 6, 1); // five lines and the extra line
        place(0, 4);
        gatherKurs42LinePlanRows(run);
        run.lineOffset += 5;
        setGroup({course(2, 0, 9)}, {}, 4, 0);
        place(0, 0);
        gatherKurs42LinePlanRows(run);
        QCOMPARE(run.exports.kurs42Blockplan, QStringList({"4;\"A\";1", "5;\"B\";1"}));
        QStringList schienen;
        for (int id = 0; id < 9; ++id)
            schienen << QString("%1;Schiene%2;").arg(id).arg(id + 1);
        QCOMPARE(run.exports.kurs42Schienen, schienen);
    }

    // A two-line course gives two Blockplan rows; a student in both halves
    // two equal Kursbelegung rows.
    void twoLineCourseGivesTwoRows()
    {
        RunContext run;
        run.maps.courseName = {{1, "Bi"}};
        run.maps.electionStudentName = {{7, "A B 1"}};
        run.maps.electionStudentCsv = {{7, "\"A\";\"B\";\"1"}};
        run.maps.studentSex = {{"A B 1", "w"}};
        setGroup({course(1, 0, 30, 1), course(1, 0, 30, 0), election(7, 0, {0}, -1, 3),
                  election(7, 0, {1}, -1, 2)},
                 {"A_B_1"}, 2, 0);
        place(0, 0);
        place(1, 1);
        place(2, 0, 0);
        place(3, 1, 1);
        gatherKurs42LinePlanRows(run);
        QCOMPARE(run.exports.kurs42Blockplan, QStringList({"0;\"Bi\";1", "1;\"Bi\";1"}));
        QCOMPARE(run.exports.kurs42Kursbelegung,
                 QStringList({"\"A\";\"B\";\"1\";w;\"Bi\"", "\"A\";\"B\";\"1\";w;\"Bi\""}));
    }

    // An empty stored year name stays empty in the student file.
    void emptyStoredYearNameStaysEmpty()
    {
        DatabaseFixture db;
        DatasetBuilder(4, "").student({"L", "F", "B", "x"});
        QString log;
        bool error = false;
        const QList<TextFile> files = kurs42DatasetFiles(4, {}, {}, log, &error);
        QVERIFY2(!error, qPrintable(log));
        QCOMPARE(files.size(), 3);
        QVERIFY(files[0].text.startsWith("\"KursId\""));
        QVERIFY(files[2].text.endsWith("\n1;2;x;\"\";\"\";\"L\";\"F\";-1;\"B\";;;;;;0\n"));
    }

    // The first failing statement is logged with its query, sets the flag
    // and ends the reading (the students' table, missing too, is not read):
    // no files, as none would be written.
    void failingStatementEndsTheReading()
    {
        DatabaseFixture db;
        DatasetBuilder(4, "").student({"L", "F", "B", "x"});
        DatabaseFixture::exec("DROP TABLE table_4_elections");
        DatabaseFixture::exec("DROP TABLE table_4_students");
        QString log;
        bool error = false;
        QVERIFY(kurs42DatasetFiles(4, {}, {}, log, &error).isEmpty());
        QVERIFY(error);
        QVERIFY(log.startsWith("SQL-Error: "));
        QVERIFY(log.endsWith("\nSQL-Query: SELECT lastName, firstName, birthday, subject, tag "
                             "FROM table_4_elections; \n\n"));
        QCOMPARE(log.count("SQL-Error: "), 1);
    }
};

NORVAK_TEST_MAIN(Kurs42ExportTest)
#include "tst_export_kurs42.moc"
