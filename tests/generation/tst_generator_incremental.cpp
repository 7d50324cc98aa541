#include "generation/GenerationRun.h"
#include "generation/GeneratorState.h"
#include "generation/PlacementRun.h"
#include "support/BenchDatasets.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/QuietSettings.h"
#include "support/RandomDataset.h"
#include "support/TestMain.h"

namespace {

// Every table the run loop derives from the placement before a step.
struct DerivedTables {
    std::vector<int> teachers, rooms, students, sizes, coursesInLine;
    QList<int> extraLine;
    std::vector<char> locked;
    std::vector<quint64> members, courseConflicts;
    int courseConflictCount = 0;

    static DerivedTables take()
    {
        const GeneratorState& g = generatorState;
        return {g.teacherLines,        g.roomLines,           g.studentLines, g.studentsInCourse,
                g.coursesInLine,       g.extraLineActivities, g.locked,       g.memberWords,
                g.courseConflictWords, g.courseConflictCount};
    }
    // The first table that differs, empty when none does.
    QString difference(const DerivedTables& other) const
    {
        const std::pair<const char*, bool> tables[] = {
            {"teacher cells", teachers == other.teachers},
            {"room cells", rooms == other.rooms},
            {"student cells", students == other.students},
            {"course sizes", sizes == other.sizes},
            {"courses per line", coursesInLine == other.coursesInLine},
            {"extra line", extraLine == other.extraLine},
            {"locks", locked == other.locked},
            {"course members", members == other.members},
            {"course conflicts", courseConflicts == other.courseConflicts &&
                                     courseConflictCount == other.courseConflictCount},
        };
        for (const auto& [name, equal] : tables) {
            if (!equal)
                return QString::fromLatin1(name);
        }
        return QString();
    }
};

// Watches every step of the runs: the tables the run loop kept up to date
// must be those a full rebuild gives. The rebuild's result is what the step
// then works on, so one wrong table cannot hide a later one.
class RebuildComparison {
public:
    RebuildComparison()
    {
        setStepObserver([this](int k) {
            const DerivedTables kept = DerivedTables::take();
            rebuildOccupancy(k);
            const QString difference = kept.difference(DerivedTables::take());
            if (!difference.isEmpty() && m_firstDifference.isEmpty())
                m_firstDifference =
                    QStringLiteral("%1 at step %2 of step %3").arg(difference).arg(k).arg(m_steps);
            // A step that neither starts a run nor follows the one before
            // comes after a forced placement.
            if (k != 0 && k != m_lastStep + 1)
                ++m_forced;
            m_lastStep = k;
            ++m_steps;
        });
    }
    ~RebuildComparison() { setStepObserver({}); }

    QString firstDifference() const { return m_firstDifference; }
    int steps() const { return m_steps; }
    int forcedPlacements() const { return m_forced; }

private:
    QString m_firstDifference;
    int m_steps = 0;
    int m_forced = 0;
    int m_lastStep = -1;
};

// Generates the dataset with every seed under the comparison.
void compareOnSeeds(int datasetId, const QList<QString>& seeds, bool expectForcedPlacements)
{
    QuietSettings settings;
    int forced = 0;
    for (const QString& seed : seeds) {
        RebuildComparison comparison;
        QString log;
        runGenerator(datasetId, seed, 0, 300, true, true, true, true, &log);
        QVERIFY2(comparison.steps() > 0, qPrintable(log));
        QVERIFY2(comparison.firstDifference().isEmpty(),
                 qPrintable(QStringLiteral("seed %1: %2").arg(seed, comparison.firstDifference())));
        forced += comparison.forcedPlacements();
    }
    if (expectForcedPlacements)
        QVERIFY(forced > 0);
}

const QList<QString> seeds{"1", "12345", "987654321"};

} // namespace

Q_DECLARE_METATYPE(RandomDatasetOptions)

// The run loop keeps the occupancy, course sizes, course members, course
// conflicts, the extra line and the locks up to date step by step instead of
// rebuilding them; on many random step sequences they must always be what a
// full rebuild gives.
class GeneratorIncrementalTest : public QObject {
    Q_OBJECT

private slots:
    void benchDatasetsMatchTheRebuild_data()
    {
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<bool>("forced");
        QTest::newRow("small") << QStringLiteral("small") << true;
        QTest::newRow("medium") << QStringLiteral("medium") << false;
        QTest::newRow("large") << QStringLiteral("large") << false;
        QTest::newRow("features") << QStringLiteral("features") << true;
    }
    void benchDatasetsMatchTheRebuild()
    {
        QFETCH(QString, dataset);
        QFETCH(bool, forced);
        const QString directory = BenchDatasets::directory();
        if (directory.isEmpty())
            QSKIP("No benchmark datasets beside the source tree.");
        DatabaseFixture database;
        const int id = BenchDatasets::load(
            directory + QLatin1Char('/') + dataset + QStringLiteral(".sql"), dataset);
        QVERIFY(id >= 0);
        compareOnSeeds(id, seeds, forced);
    }

    void randomDatasetsMatchTheRebuild_data()
    {
        QTest::addColumn<RandomDatasetOptions>("options");
        RandomDatasetOptions conflicts;
        conflicts.seed = 21;
        conflicts.students = 60;
        conflicts.lines = 5;
        conflicts.maxSubjectConflicts = 4;
        conflicts.maxCourseConflicts = 3;
        conflicts.desires = 40;
        conflicts.forcedByTag = 5;
        conflicts.notTogetherPairs = 6;
        conflicts.twoLineSubject = true;
        QTest::newRow("subject and course conflicts, two-line subject") << conflicts;

        RandomDatasetOptions tight;
        tight.seed = 22;
        tight.students = 40;
        tight.limitCoursesPerLine = true;
        tight.oneCoursePerLineSubject = true;
        tight.minimumSizes = true;
        tight.fixedCourses = 3;
        tight.sameLineGroups = 2;
        QTest::newRow("line limits, minimum sizes, fixed and same-line courses") << tight;
    }
    void randomDatasetsMatchTheRebuild()
    {
        QFETCH(RandomDatasetOptions, options);
        DatabaseFixture database;
        DatasetBuilder builder;
        addRandomGroup(builder, options);
        compareOnSeeds(builder.id(), seeds, true);
    }
};

NORVAK_TEST_MAIN(GeneratorIncrementalTest)
#include "tst_generator_incremental.moc"
