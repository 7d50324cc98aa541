#include "generation/RunContext.h"
#include "settings/AppSettings.h"
#include "support/DatabaseFixture.h"
#include "support/SampleRun.h"
#include "support/TestMain.h"

namespace {

QString golden(const QString& file)
{
    // The text files of the Norvak export hold exactly the section texts,
    // after their byte-order mark.
    const QString folder =
        QStringLiteral(NORVAK_SOURCE_DIR "/tests/generation/data/golden/Export-Norvak (text)/");
    return QString::fromUtf8(SampleRun::readFile(folder + file).mid(3));
}

} // namespace

class ReportSectionsTest : public QObject {
    Q_OBJECT

    AppSettings settings;

private slots:
    void init() { currentSettings = &settings; }

    // The log after the last group: elapsed time, then every section with
    // its heading, the empty ones left out, the rooms without closing text.
    void sampleRunLog()
    {
        QString log;
        RunContext run;
        SampleRun::runGroups(run, &log);
        QCOMPARE(log, QString());
        appendRunReport(run, 12.345678);
        const QString expected =
            "Elapsed time : 12.3457s\n\n\n" + golden("Conflicts.txt") + "\n\n\n" +
            "Students with course conflicts: 1\n" + golden("Students with course conflicts.txt") +
            "\n\n\nList of lines:\n" + golden("Lines.txt") + "\n\n\nSpread of course size:\n" +
            golden("Spread of course size.txt") + "\n\n\nList of courses (Sorted by line):\n" +
            golden("List of courses (Sorted by line).txt") +
            "\n\n\nList of courses (Sorted by course name):\n" +
            golden("List of courses (Sorted by course name).txt") +
            "\n\n\nList of students (Sorted by student):\n" +
            golden("List of students (Sorted by student).txt") +
            "\n\n\nList of students (Sorted by course):\n" +
            golden("List of students (Sorted by course).txt") +
            "\n\n\nList of teachers (Sorted by line):\n" +
            golden("List of teachers (Sorted by line).txt") +
            "\n\n\nList of rooms (Sorted by line):\n" +
            golden("List of rooms (Sorted by line).txt");
        QCOMPARE(log, expected);
    }

    void checksAndRepeatedConflictsComeFirst()
    {
        QString log;
        RunContext run;
        run.log = &log;
        run.checksText = "Rooms check FAILED.\nR1\n\n\n";
        run.moreThanOneConflict = {"A B 1\n", "A B 1\n"};
        appendRunReport(run, 0.5);
        QVERIFY(log.startsWith("Elapsed time : 0.5s\n\n\nRooms check FAILED.\nR1\n\n\n\n\n\n"
                               "There are students with more than 1 conflict:\nA B 1\nA B 1\n\n\n\n"
                               "List of lines:\n"));
    }

    void withoutGroupsOnlyTheHeadings()
    {
        QString log;
        RunContext run;
        run.log = &log;
        appendRunReport(run, 0);
        QCOMPARE(log, QString("Elapsed time : 0s\n\n\nList of lines:\n\n\n\n"
                              "List of courses (Sorted by line):\n\n\n\n"
                              "List of courses (Sorted by course name):\n\n\n\n"
                              "List of students (Sorted by student):\n\n\n\n"
                              "List of students (Sorted by course):\n\n\n\n"
                              "List of teachers (Sorted by line):\n\n\n\n"
                              "List of rooms (Sorted by line):\n"));
    }

    void benchmark_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("checks");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no findings") << 1234567.0 << ""
                                     << "Elapsed time : 1.23457e+06s\n";
        QTest::newRow("checks") << 0.25 << "Fixed line check FAILED!\n"
                                << "Elapsed time : 0.25s\nFixed line check FAILED!\n\n\n\n";
    }
    // Benchmark runs get the elapsed time and the checks only.
    void benchmark()
    {
        QFETCH(double, seconds);
        QFETCH(QString, checks);
        QFETCH(QString, expected);
        QString log;
        RunContext run;
        run.log = &log;
        run.benchmark = true;
        run.checksText = checks;
        run.reports.linesText = "Line: 1 - Number of students: 0\n";
        run.reports.coursesByLine = {"Line 01 - Course A\n"};
        appendRunReport(run, seconds);
        QCOMPARE(log, expected);
    }
};

NORVAK_TEST_MAIN(ReportSectionsTest)
#include "tst_report_sections.moc"
