/*
 * Loads one stored dataset in three processes and compares the text dumps of the resulting models.
 * The dataset is drawn from a fixed-seed number sequence and written to a database file; two
 * helper processes load and dump it one after the other, then the test process loads it itself.
 * The options set here must agree with those the helper works with, or the last comparison fails
 * although the model is deterministic.
 */
#include "generation/GenerationData.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ModelLoad.h"
#include "support/TestMain.h"

#include <QProcess>

namespace {

// A dataset with many names of every kind, same-line groups, desires,
// students not together and a few faults, so that any order taken from a
// hash would show as a difference between two processes.
void buildLargeDataset()
{
    DatasetBuilder builder(1);
    builder.hours(hoursRow(4, 8, 1)).hours(hoursRow(2, 6, 0, 4));
    builder.subject(twoLineSubjectRow("Subject3")).tag("forced", true);
    // A constant start value gives the same dataset in each run. The draws take the high half of
    // the state, because the low bits of such a generator repeat after short periods.
    quint32 state = 12345;
    const auto next = [&state](quint32 n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int s = 0; s < 24; ++s) {
        const int hours = s % 5 == 0 ? 2 : 4;
        for (int c = 0; c < 2; ++c) {
            CourseRow row = courseRow(QString("Subject%1").arg(s), QString("C%1-%2").arg(s).arg(c),
                                      QString("Teacher%1").arg(next(12)),
                                      QString("Room%1").arg(next(12)), hours);
            row.sameStartingTime = next(6) == 0 ? int(next(5)) : -1;
            row.fixedLine = next(4) == 0 ? int(next(8)) + 1 : 0;
            builder.course(row);
        }
    }
    for (int p = 0; p < 90; ++p) {
        const QString student = QString("Student%1").arg(next(1000));
        for (int e = 0; e < 3; ++e) {
            // The values 24 and 25 name subjects without a course, and a desire ending in "-2"
            // names a course that was not created, since courses end in "-0" or "-1". These are
            // some of the faults.
            const int s = next(26);
            const QString desire = next(4) == 0 ? QString("C%1-%2").arg(s).arg(next(3)) : QString();
            builder.election(electionRow(student, QString("Subject%1").arg(s), s % 5 == 0 ? 2 : 4,
                                         desire, next(5) == 0 ? "forced" : ""));
        }
        if (p % 7 == 0)
            builder.notTogether(studentRow(student),
                                studentRow(QString("Student%1").arg(next(1000))));
    }
}

QByteArray runHelper(const QString& databaseFile)
{
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_HASH_SEED"); // each process its own hash order
    helper.setProcessEnvironment(environment);
    helper.start(QString(NORVAK_TEST_BINARY_DIR) + "/tests/generation_helper_modeldump",
                 {databaseFile, "1", "4,2"});
    // A failed helper yields a text instead of a dump; the content checks of the test then show it
    // as their message.
    if (!helper.waitForFinished(60000) || helper.exitCode() != 0)
        return "helper failed: " + helper.readAllStandardError();
    return helper.readAllStandardOutput();
}

} // namespace

// The same dataset gives the same model in every process, so that a seed
// reproduces a generation.
class ModelDeterminismTest : public QObject {
    Q_OBJECT

private slots:
    void twoProcessesBuildTheSameModel()
    {
        SQLITE_ONLY("the helper processes read the database file");
        // The database must be a file, because the helpers open it by its path while this fixture
        // is still alive.
        DatabaseFixture db(DatabaseFixture::Storage::File);
        buildLargeDataset();
        const QByteArray first = runHelper(db.filePath());
        const QByteArray second = runHelper(db.filePath());
        // Two identical failure texts would pass the comparison below, so the output must first
        // prove to hold students and a logged fault.
        QVERIFY2(first.contains("\nstudents Student"), first.left(300).constData());
        QVERIFY2(first.contains("Impossible."), first.mid(first.indexOf("error ")).constData());
        QCOMPARE(first, second);

        // And the model of this process is the same one.
        GenerationData model;
        ModelOptions options;
        options.hours = {"4", "2"};
        options.maxLines = 8;
        options.careTeachers = options.careRooms = options.careDesired = true;
        options.maxSubjectConflicts = 1;
        options.lineCount = 9;
        const ModelLoad load = loadModel(model, options);
        const QByteArray here =
            (dumpModel(model) + QString("error %1\nlog\n").arg(load.error) + load.log).toUtf8();
        // Comparing the end leaves room for output that the helper prints ahead of its dump.
        QVERIFY(first.endsWith(here));
    }
};

NORVAK_TEST_MAIN(ModelDeterminismTest)
#include "tst_model_determinism.moc"
