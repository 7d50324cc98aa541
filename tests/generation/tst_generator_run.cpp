/*
 * Runs the generator end to end on small datasets and checks the log text, the returned seed and
 * the progress dialogs. Apart from the test that starts a helper process, the tests open a
 * database fixture, fill a dataset through the builder, sometimes damage its tables with plain
 * SQL, and then call generate(). What a run leaves behind is read from program-wide state
 * (lastRunSummary(), generatorState, randomState), so it has to be read or copied before the next
 * run. A ProgressWatch is created before the run whose dialogs it records.
 */
#include "generation/GenerationRun.h"
#include "generation/GeneratorState.h"
#include "settings/AppSettings.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ProgressWatch.h"
#include "support/QuietSettings.h"
#include "support/RandomDataset.h"
#include "support/RunLog.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

struct Result {
    QString log;
    QString seed;
};

// The seed stays a text so that tests can pass an empty one or one that is no number. The other
// arguments of the run are fixed here, so two runs differ only by dataset, seed and benchmark.
Result generate(int datasetId, const QString& seed, bool benchmark = false)
{
    Result result;
    result.seed = runGenerator(datasetId, seed, 0, 300, true, true, true, benchmark, &result.log);
    return result;
}

RandomDatasetOptions smallOptions(int hours = 3, quint32 seed = 3)
{
    RandomDatasetOptions options;
    options.seed = seed;
    options.hours = hours;
    options.students = 12;
    options.subjects = 4;
    options.lines = 5;
    options.electionsPerStudent = 3;
    return options;
}

// Two groups, 3 (first) and 5, sharing the students.
void twoGroups(DatasetBuilder& builder)
{
    // The order of the two calls matters: the abort and missing-limits tests count on group 3
    // running before group 5.
    addRandomGroup(builder, smallOptions(3));
    addRandomGroup(builder, smallOptions(5, 4), QStringLiteral("LK"));
}

} // namespace

// The frame of a generation run: seed, hours groups, check points, Abort and
// what the run returns.
class GeneratorRunTest : public QObject {
    Q_OBJECT

private:
    // As a member it is constructed before the first test function runs and lives until the last
    // one is done.
    QuietSettings settings;

private slots:
    void seedTexts_data()
    {
        // "start" is what the log has to begin with; "later" is a message expected somewhere in
        // the log, and an empty one is not checked.
        QTest::addColumn<QString>("seed");
        QTest::addColumn<bool>("benchmark");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("later");
        QTest::newRow("empty") << "" << false
                               << "Something wrong with the seed. Set to 1.\n\nSeed: 1\n"
                               << QString();
        QTest::newRow("not a number")
            << "12a" << false << "Something wrong with the seed. Set to 1.\n\nSeed: 1\n"
            << QString();
        // Zero is a readable number, so the seed line still shows it; the correction to 1 is a
        // separate message.
        QTest::newRow("zero") << "0" << false << "Seed: 0\n"
                              << "Seed is too low. Set to 1.\n\n";
        // The value wraps at 32 bits: 9999999999 - 2 * 4294967296 = 1410065407.
        QTest::newRow("ten digits") << "9999999999" << false << "Seed: 1410065407\n" << QString();
        // -1 wraps to 4294967295, the largest 32-bit value, which is then reported as too high.
        QTest::newRow("negative") << "-1" << false << "Seed: 4294967295\n"
                                  << "Seed is too high. Set to 1.\n\n";
        QTest::newRow("benchmark has no seed line")
            << "" << true << "Something wrong with the seed. Set to 1.\n\n"
            << QString();
    }
    void seedTexts()
    {
        QFETCH(QString, seed);
        QFETCH(bool, benchmark);
        QFETCH(QString, start);
        QFETCH(QString, later);
        DatabaseFixture db;
        DatasetBuilder builder;
        addRandomGroup(builder, smallOptions());
        const Result result = generate(builder.id(), seed, benchmark);
        QVERIFY2(result.log.startsWith(start), qPrintable(result.log));
        // With the expected start cut off, no second seed line may follow. The correction messages
        // read "Seed is too low" or "Seed is too high", without the colon, and so do not match.
        if (!benchmark)
            QVERIFY(!result.log.mid(start.size()).contains("Seed: "));
        if (!later.isEmpty())
            QVERIFY(result.log.contains(later));
        // The returned seed is the state of the random generator after the run as decimal text,
        // not the seed that was passed in.
        QCOMPARE(result.seed, QString::number(randomState));
        QVERIFY(lastRunSummary().finished);
    }

    void sameSeedSameGeneration()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        twoGroups(builder);
        const Result first = generate(builder.id(), "4711");
        // A copy, because the second run overwrites the table it is compared with.
        const std::vector<int> lines = generatorState.activityLine;
        const Result second = generate(builder.id(), "4711");
        QCOMPARE(withoutElapsedTime(second.log), withoutElapsedTime(first.log));
        QCOMPARE(second.seed, first.seed);
        QVERIFY(generatorState.activityLine == lines);
        const RunSummary& summary = lastRunSummary();
        QVERIFY(summary.finished);
        QCOMPARE(summary.placed, summary.activities);
        QVERIFY(summary.checksEmpty);
        // One placement run for each of the two groups; a repeated placement would raise the
        // number.
        QCOMPARE(summary.placementRuns, 2);
        // The returned seed continues the sequence.
        const Result next = generate(builder.id(), first.seed);
        // Feeding the returned seed back in has to move the state on, otherwise a chain of runs
        // would repeat itself.
        QVERIFY(next.seed != first.seed);
    }

    void sameGenerationInAnotherProcess()
    {
        // Two separate processes show differences that stay hidden within one, such as an order
        // taken from a QHash, whose hash seed Qt picks anew for each process.
        const QString helper =
            QStringLiteral(NORVAK_TEST_BINARY_DIR "/tests/generation_helper_generate");
        QStringList outputs;
        for (int process = 0; process < 2; ++process) {
            QProcess run;
            run.start(helper, {QStringLiteral("987654321")});
            // False after 60 seconds, and also when the helper could not be started.
            QVERIFY(run.waitForFinished(60000));
            QCOMPARE(run.exitCode(), 0);
            outputs.append(QString::fromUtf8(run.readAllStandardOutput()));
        }
        // Without these two checks, two outputs lacking any generation would compare equal and
        // pass.
        QVERIFY(outputs.first().contains("\nseed "));
        QVERIFY(outputs.first().contains("placement 0:"));
        QCOMPARE(outputs.at(1), outputs.at(0));
    }

    void hoursGroupsInOrderOfFirstAppearance()
    {
        // Hours 5, 3 and 2 placed into 5, 3 and 5: groups 5 (with 2) and 3.
        DatabaseFixture db;
        DatasetBuilder builder;
        // The row order is deliberately not ascending: 5 comes first, so its group has to run
        // before group 3. The row for 2 joins group 5 instead of opening a third one.
        for (const auto& [hours, placeInto] : {QPair<int, int>{5, 5}, {3, 3}, {2, 5}}) {
            HoursRow row;
            row.hours = hours;
            row.placeInto = placeInto;
            row.maxLines = 6;
            builder.hours(row);
        }
        // Creates as many courses as the hours value, 5, 3 and 2, so the two groups differ in size
        // and their dialogs can be told apart.
        for (const int hours : {5, 3, 2}) {
            for (int c = 0; c < hours; ++c) {
                CourseRow course;
                course.subject = QStringLiteral("S%1").arg(hours);
                course.course = QStringLiteral("S%1-%2").arg(hours).arg(c);
                course.hours = hours;
                builder.course(course);
            }
        }
        ProgressWatch watch;
        const Result result = generate(builder.id(), "1");
        QCOMPARE(watch.dialogs().size(), 2);
        // Group 5 holds the seven courses of hours 5 and 2, group 3 three.
        QCOMPARE(watch.dialogs().at(0).maximum, 8);
        // The maximum is the number of activities plus one: 7 + 1 = 8 for group 5 and 3 + 1 = 4
        // for group 3.
        QCOMPARE(watch.dialogs().at(1).maximum, 4);
        QVERIFY(watch.dialogs().at(1).label.contains(" Run 2\n"));
    }

    void abortStopsAtTheNextGroupsCheckPoint()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        twoGroups(builder);
        // A complete run first, only to learn how many activities both groups have together; the
        // number is copied before the aborted run replaces the summary.
        generate(builder.id(), "1");
        const int activities = lastRunSummary().activities;
        ProgressWatch watch(3);
        const Result result = generate(builder.id(), "1");
        // Only the first group opened a dialog; the run ended before the second group's placement.
        QCOMPARE(watch.dialogs().size(), 1);
        QVERIFY(result.log.endsWith(
            "Calculation incomplete.\n\n\nGenerating was cancelled by the user."));
        QVERIFY(!lastRunSummary().finished);
        // The second group counts, unplaced.
        QCOMPARE(lastRunSummary().activities, activities);
        QCOMPARE(lastRunSummary().placed, 3);
        QCOMPARE(result.seed, QString::number(randomState));
    }

    // With a single group no later check point can notice the abort. The run therefore counts as
    // finished although activities are left unplaced, so "finished" alone does not mean that
    // everything was placed.
    void abortInTheLastGroupFinishesTheRun()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        addRandomGroup(builder, smallOptions());
        ProgressWatch watch(3);
        const Result result = generate(builder.id(), "1");
        // The placement ends the group; the reports follow after the last group.
        static const QRegularExpression lastGroupEnd(
            "Calculation incomplete.\n\n\nElapsed time : [^\n]*s\n\n\n");
        QVERIFY2(result.log.contains(lastGroupEnd), qPrintable(result.log));
        QVERIFY(result.log.contains("List of lines:\n"));
        QVERIFY(!result.log.contains("Generating was cancelled by the user."));
        QVERIFY(lastRunSummary().finished);
        QVERIFY(lastRunSummary().placed < lastRunSummary().activities);
    }

    void missingCourseNameEndsAtTheFirstCheckPoint()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        addRandomGroup(builder, smallOptions());
        // The name is emptied after the dataset is built, so the run itself has to notice it. No
        // dialog may appear, as the check comes before any placement.
        DatabaseFixture::exec(
            QStringLiteral("UPDATE table_1_courses SET course = '' WHERE id = 1"));
        ProgressWatch watch;
        const Result result = generate(builder.id(), "1");
        QVERIFY(result.log.contains("Missing course name.\n"));
        QVERIFY(watch.dialogs().isEmpty());
        QVERIFY(!lastRunSummary().finished);
    }

    void missingYearNameGivesBothMessages()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        DatabaseFixture::exec(QStringLiteral("DELETE FROM indexTableOfContent"));
        const Result result = generate(builder.id(), "1");
        QVERIFY2(result.log.startsWith("Seed: 1\nCorrupt Database? Year name not found.\n"
                                       "Empty year name. Export will name it 'unkown'.\n\n"
                                       "Elapsed time : "),
                 qPrintable(result.log));
        // The dataset has no hours and so no group; nothing is drawn and the seed comes back
        // unchanged.
        QCOMPARE(result.seed, QStringLiteral("1"));
        QVERIFY(lastRunSummary().finished);
    }

    void failedPreparationOfTheSecondGroupEndsTheRun()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        addRandomGroup(builder, smallOptions(3));
        // Group 5 has one line but a student with two elections there.
        HoursRow hours;
        hours.hours = 5;
        hours.maxLines = 1;
        builder.hours(hours);
        // One course and one election per subject, both for the same student: two elections cannot
        // share the single line that hours 5 allows.
        for (const QString& subject : {QStringLiteral("X"), QStringLiteral("Y")}) {
            CourseRow course;
            course.subject = subject;
            course.course = subject + QStringLiteral("1");
            course.hours = 5;
            builder.course(course);
            ElectionRow election;
            election.lastName = QStringLiteral("Last1");
            election.firstName = QStringLiteral("First1");
            election.birthday = QStringLiteral("2008-01-01");
            election.subject = subject;
            election.hours = 5;
            builder.election(election);
        }
        ProgressWatch watch;
        const Result result = generate(builder.id(), "1");
        // The one dialog belongs to group 3, which was placed before the preparation of group 5
        // failed.
        QCOMPARE(watch.dialogs().size(), 1);
        QVERIFY(result.log.endsWith(
            "Impossible. Student Last1_First1_2008-01-01 need more timeslots!\n"));
        // The first group has used up random numbers by then, and the failed run still returns the
        // state reached.
        QCOMPARE(result.seed, QString::number(randomState));
        QVERIFY(!lastRunSummary().finished);
    }

    void datasetWithoutHoursHasNoGroup()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        ProgressWatch watch;
        const Result result = generate(builder.id(), "77");
        // The elapsed time, then the headings that every report has.
        QVERIFY2(result.log.startsWith("Seed: 77\nElapsed time : "), qPrintable(result.log));
        // The expected text ends in blank lines after the heading: the list of lines is printed
        // even when it has no entries.
        QVERIFY2(withoutElapsedTime(result.log).startsWith("Seed: 77\n\n\nList of lines:\n\n\n\n"),
                 qPrintable(result.log));
        QCOMPARE(result.seed, QStringLiteral("77"));
        QVERIFY(watch.dialogs().isEmpty());
    }

    void groupValueThatIsNoNumberEndsTheRun()
    {
        // SQLite stores a text in an integer column if it cannot be converted, which this test
        // needs to get the value into the table.
        SQLITE_ONLY("strict mode refuses a text in an integer column");
        DatabaseFixture db;
        DatasetBuilder builder;
        addRandomGroup(builder, smallOptions());
        DatabaseFixture::exec(QStringLiteral(
            "UPDATE table_1_hours SET placeInto = '3; DELETE FROM table_1_courses'"));
        ProgressWatch watch;
        const Result result = generate(builder.id(), "1");
        QVERIFY2(result.log.endsWith("Incorrect 'placeInto' in table '_hours': 3; DELETE FROM "
                                     "table_1_courses is no whole number. Please correct the "
                                     "hours table.\n\n"),
                 qPrintable(result.log));
        QVERIFY(watch.dialogs().isEmpty());
        QVERIFY(!lastRunSummary().finished);
        // The value contains a second statement; rows left in the courses table show that it was
        // reported as text and not executed.
        QVERIFY(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_courses").toInt() > 0);
    }

    void groupWithoutLimitsRowEndsTheRunAtItsCheckPoint()
    {
        // Group 7 has the members of hours 5 but no hours row of its own;
        // group 3 before it is generated, nothing is placed for group 7.
        DatabaseFixture db;
        DatasetBuilder builder;
        twoGroups(builder);
        // The row for hours 5 now names group 7, and no row has hours 7 from which the group could
        // take its limits.
        DatabaseFixture::exec(
            QStringLiteral("UPDATE table_1_hours SET placeInto = 7 WHERE hours = 5"));
        ProgressWatch watch;
        const Result result = generate(builder.id(), "1");
        QVERIFY2(result.log.contains("Something wrong with the max number of allowed lines or the "
                                     "max number of allowed conflicts. Please report this "
                                     "error.\n\n"),
                 qPrintable(result.log));
        QCOMPARE(watch.dialogs().size(), 1);
        QVERIFY(!lastRunSummary().finished);
    }

    void sqlErrorOfTheMapsEndsTheRun()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        addRandomGroup(builder, smallOptions());
        DatabaseFixture::exec(QStringLiteral("DROP TABLE table_1_elections"));
        ProgressWatch watch;
        const Result result = generate(builder.id(), "1");
        QVERIFY(result.log.contains("SQL-Error: "));
        // The failing statement is logged word for word, with its closing "; " and a blank line,
        // so a change to that query has to be repeated here.
        QVERIFY(result.log.contains(
            "SQL-Query: SELECT id, lastName, firstName, birthday FROM table_1_elections; \n\n"));
        QVERIFY(watch.dialogs().isEmpty());
    }
};

NORVAK_TEST_MAIN(GeneratorRunTest)
#include "tst_generator_run.moc"
