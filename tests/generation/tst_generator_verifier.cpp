/*
 * Runs the generator on random datasets and has a separate checker judge each complete placement.
 * A dataset is written to the database, generateAndVerify reads its hours groups back, then
 * prepares and places them one after another, and verifyBlocking holds the state tables against
 * the stored rows. The generator works through globals, so randomState must be seeded and
 * currentGenerationData must point to a live model before a group is prepared. The last test
 * damages a valid placement to show that the checker can object.
 */
#include "generation/GenerationData.h"
#include "generation/GeneratorState.h"
#include "generation/HoursGroupPreparation.h"
#include "generation/PlacementRun.h"
#include "generation/RunContext.h"
#include "support/BlockingVerifier.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/PreparedGroup.h"
#include "support/RandomDataset.h"
#include "support/TestMain.h"

#include <QSqlQuery>

// Test data columns keep their values in a QVariant, which needs the struct as a known meta type.
// The macro must stand outside any namespace.
Q_DECLARE_METATYPE(RandomDatasetOptions)

namespace {

constexpr int seedsPerDataset = 12;

// The query runs on the default connection as soon as it is constructed. Several rows may name the
// same group, so each name is kept once, in the order first read; otherwise a group would be
// placed repeatedly.
QStringList hoursGroups(int datasetId)
{
    QSqlQuery query(QStringLiteral("SELECT placeInto FROM table_%1_hours").arg(datasetId));
    QStringList groups;
    while (query.next()) {
        if (!groups.contains(query.value(0).toString()))
            groups.append(query.value(0).toString());
    }
    return groups;
}

// Line and course are looked at separately, because -1 in either table means that the activity is
// not fully placed.
bool everythingPlaced()
{
    const GeneratorState& g = generatorState;
    return std::all_of(g.activityLine.begin(), g.activityLine.end(),
                       [](int line) { return line >= 0; }) &&
           std::all_of(g.activityCourse.begin(), g.activityCourse.end(),
                       [](int course) { return course >= 0; });
}

// Prepares and places every hours group as a generation run does, and
// verifies each group's placement while it is still in the state tables.
// Returns the problems found, each prefixed with its group and seed.
QStringList generateAndVerify(int datasetId, quint32 seed, const VerifierOptions& verifier)
{
    // The run keeps a pointer to this string, so it is declared first and destroyed after the run.
    QString log;
    RunContext run;
    run.datasetId = datasetId;
    run.log = &log;
    // Generator and verifier must get the same settings, or the generator would be judged by rules
    // it was not told to keep.
    run.careTeachers = verifier.careTeachers;
    run.careRooms = verifier.careRooms;
    run.careDesiredCourses = verifier.careDesiredCourses;
    run.maxSameSubjectsPerLine = verifier.maxSameSubjectsPerLine;
    run.restartSeconds = 300;
    GenerationData model;
    currentGenerationData = &model;
    // Seeded once for the whole call: a second group continues from the state the first one left,
    // so its result also depends on the groups before it.
    randomState = seed;
    QStringList problems;
    for (const QString& group : hoursGroups(datasetId)) {
        const QString where = QStringLiteral("seed %1, group %2: ").arg(seed).arg(group);
        prepareHoursGroup(run, group);
        if (run.error) {
            problems.append(where + QStringLiteral("preparation failed: ") + log);
            break;
        }
        placeHoursGroup(run);
        if (!everythingPlaced()) {
            problems.append(where + QStringLiteral("incomplete: ") + log);
            continue;
        }
        VerifierOptions options = verifier;
        options.datasetId = datasetId;
        options.group = group;
        for (const QString& problem : verifyBlocking(options))
            problems.append(where + problem);
        model.clear();
    }
    // The global only borrows the local model and must let go of it before the model is destroyed
    // on return.
    currentGenerationData = nullptr;
    return problems;
}

} // namespace

// Every complete result of many seeds on varied generated datasets keeps the
// rules of a blocking, checked by a verifier that reads the dataset's rows.
class GeneratorVerifierTest : public QObject {
    Q_OBJECT

private slots:
    void completeResultsKeepEveryRule_data()
    {
        QTest::addColumn<RandomDatasetOptions>("options");
        // Stands for all three care settings: the test copies it to teachers, rooms and desired
        // courses.
        QTest::addColumn<bool>("careDesired");
        QTest::addColumn<int>("maxSame");
        QTest::addColumn<bool>("secondGroup");

        RandomDatasetOptions plain;
        plain.seed = 11;
        QTest::newRow("teachers and rooms") << plain << true << 0 << false;

        RandomDatasetOptions lines;
        lines.seed = 12;
        lines.lines = 8;
        lines.twoLineSubject = true;
        lines.fixedCourses = 4;
        lines.sameLineGroups = 2;
        lines.students = 40;
        QTest::newRow("two-line subject, fixed lines, same-line groups")
            << lines << true << 0 << false;

        RandomDatasetOptions apart;
        apart.seed = 13;
        apart.notTogetherPairs = 8;
        apart.desires = 25;
        apart.forcedByTag = 8;
        QTest::newRow("not-together pairs and binding desires") << apart << true << 0 << false;

        RandomDatasetOptions conflicts;
        conflicts.seed = 14;
        conflicts.maxSubjectConflicts = 2;
        conflicts.maxCourseConflicts = 3;
        conflicts.desires = 30;
        conflicts.forcedByTag = 5;
        conflicts.notTogetherPairs = 4;
        QTest::newRow("subject and course conflicts") << conflicts << true << 0 << false;

        RandomDatasetOptions limits;
        limits.seed = 15;
        limits.limitCoursesPerLine = true;
        limits.oneCoursePerLineSubject = true;
        limits.minimumSizes = true;
        limits.students = 36;
        QTest::newRow("line limits and minimum sizes") << limits << true << 2 << false;

        // Starts as a copy of the second dataset, so the two-line subject, the fixed courses and
        // the same-line groups stay in force while teachers, rooms and desires are ignored.
        RandomDatasetOptions careless = lines;
        careless.seed = 16;
        careless.desires = 10;
        QTest::newRow("nothing cared about, two groups") << careless << false << 0 << true;
    }
    void completeResultsKeepEveryRule()
    {
        QFETCH(RandomDatasetOptions, options);
        QFETCH(bool, careDesired);
        QFETCH(int, maxSame);
        QFETCH(bool, secondGroup);
        DatabaseFixture db;
        DatasetBuilder builder;
        addRandomGroup(builder, options);
        // The copy keeps the remaining options of the first group, such as the students and the
        // fixed courses. Two groups in one dataset show whether anything left over from the first
        // one disturbs the second.
        if (secondGroup) {
            RandomDatasetOptions advanced = options;
            advanced.hours = 5;
            advanced.lines = 4;
            advanced.subjects = 3;
            advanced.electionsPerStudent = 2;
            advanced.twoLineSubject = false;
            addRandomGroup(builder, advanced, QStringLiteral("LK"));
        }
        VerifierOptions verifier;
        verifier.careTeachers = careDesired;
        verifier.careRooms = careDesired;
        verifier.careDesiredCourses = careDesired;
        verifier.maxSameSubjectsPerLine = maxSame;
        QStringList problems;
        // The dataset stays the same while the seeds run from 7919 to 12 * 7919 = 95028, so none
        // of them is 0.
        for (quint32 seed = 1; seed <= seedsPerDataset; ++seed)
            problems += generateAndVerify(builder.id(), seed * 7919, verifier);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join(QLatin1Char('\n'))));
    }

    // The verifier itself notices a broken placement.
    void verifierNoticesABrokenPlacement()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        RandomDatasetOptions options;
        options.seed = 21;
        addRandomGroup(builder, options);
        VerifierOptions verifier;
        // The undamaged placement has to pass first; only then can a later complaint be put down
        // to the moved election.
        QVERIFY(generateAndVerify(builder.id(), 5, verifier).isEmpty());

        // Load the group again and place it, then move one election into
        // another line of its student's course.
        randomState = 5;
        PreparedGroup prepared(builder.id(), QStringLiteral("3"));
        placeHoursGroup(prepared.run());
        GeneratorState& g = generatorState;
        // Courses take the indexes below nCourses, so this is the first election.
        const int a = g.nCourses;
        // The modulo wraps the last line round to 0, so the index stays valid and differs from the
        // old one whenever there is more than one line.
        const int otherLine = (g.activityLine[a] + 1) % g.lineCount;
        // Written directly and not through moveActivity, so the election keeps its course and only
        // its line no longer fits.
        g.activityLine[a] = otherLine;
        verifier.datasetId = builder.id();
        verifier.group = QStringLiteral("3");
        const QStringList problems = verifyBlocking(verifier);
        QVERIFY(!problems.isEmpty());
        QVERIFY2(problems.join(QLatin1Char('\n')).contains("is not in its course's line"),
                 qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

NORVAK_TEST_MAIN(GeneratorVerifierTest)
#include "tst_generator_verifier.moc"
