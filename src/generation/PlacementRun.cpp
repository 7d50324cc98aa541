#include "generation/PlacementRun.h"

#include "generation/DisplacementSearch.h"
#include "generation/GenerationRun.h"
#include "generation/GeneratorState.h"
#include "seams/Clock.h"
#include "seams/Progress.h"

#include <QDebug>

#include <cstdio>
#include <optional>

namespace {

QString runLabel(int runNumber)
{
    return QStringLiteral("Please wait. Generating...\n Run ") + QString::number(runNumber);
}

QString timeText(const QDateTime& time)
{
    return time.toString(Qt::TextDate);
}

// The state of one run.
struct Run {
    QDateTime start;
    QDateTime restartAt;
    int best = 0;
    int k = 0;
};

enum class StepResult { Placed, Impossible, Failed };

StepResult placeStep(int a)
{
    GeneratorState& g = generatorState;
    SearchState& s = searchState;
    GENERATOR_CHECK(!g.locked[a]);
    s.swapPlaced = false;
    g.locked[a] = 1;
    s.undoCount = 0;
    s.swapCallCount = 0;
    randomSwap(a, 0);
    if (s.swapPlaced)
        return StepResult::Placed;
    if (s.impossibleFlag)
        return StepResult::Impossible;
    return StepResult::Failed;
}

void checkPlacedUpTo(int k)
{
    const GeneratorState& g = generatorState;
    const bool possible = k < g.model.size();
    if (!possible)
        qDebug() << "is this possible?";
    GENERATOR_CHECK(possible);
    for (int p = 0; p <= k; ++p)
        GENERATOR_CHECK(g.isPlaced(g.activityOrder[p]));
}

bool someUnplaced()
{
    const GeneratorState& g = generatorState;
    for (int a = 0; a < g.model.size(); ++a) {
        if (g.activityLine[a] < 0 || g.activityCourse[a] < 0)
            return true;
    }
    return false;
}

} // namespace

bool countImpossibility(ImpossibleSteps& steps, int k, int n, QString* log)
{
    log->append(QStringLiteral("Looks like it is impossible. Still ") + QString::number(n - k) +
                QStringLiteral(" conflicts left. Restarting now.\n"));
    if (steps.lastStep == 0 || steps.lastStep == k) {
        ++steps.failures;
        steps.lastStep = k;
    } else {
        log->append(QStringLiteral("Unexpected problem detected. Please report this problem!\n"));
        steps.lastStep = std::max(steps.lastStep, k);
    }
    return steps.failures >= 3;
}

int forcePlacement(int k)
{
    GeneratorState& g = generatorState;
    const SearchState& s = searchState;
    const int a = g.activityOrder[k];
    std::vector<char> displacedMark(g.model.size(), 0);
    for (const int x : s.lastDisplaced) {
        GENERATOR_CHECK(g.orderPosition[x] < k);
        displacedMark[x] = 1;
    }
    QList<int> kept;
    QList<int> displaced;
    for (int p = 0; p < k; ++p) {
        const int x = g.activityOrder[p];
        (displacedMark[x] ? displaced : kept).append(x);
    }
    GENERATOR_CHECK(displaced.size() == s.lastDisplaced.size());
    for (const int x : displaced)
        recordDisplacement(x);
    int p = 0;
    for (const QList<int>& part : {kept, QList<int>{a}, displaced}) {
        for (const int x : part) {
            g.activityOrder[p] = x;
            g.orderPosition[x] = p;
            ++p;
        }
    }
    for (const int x : kept) {
        if (g.activityLine[x] < 0) {
            std::printf("bug with id %d\n", x);
            std::fflush(stdout);
        }
        GENERATOR_CHECK(g.activityLine[x] >= 0);
        if (!g.model.activities.at(x).isCourse && g.activityCourse[x] < 0) {
            std::printf("bug2 with id %d\n", x);
            std::fflush(stdout);
        }
        GENERATOR_CHECK(g.model.activities.at(x).isCourse || g.activityCourse[x] >= 0);
    }
    g.activityLine[a] = s.chosenLine;
    g.activityCourse[a] = s.chosenCourse;
    for (const int x : displaced) {
        g.activityLine[x] = -1;
        g.activityCourse[x] = -1;
    }
    return int(kept.size()) + 1;
}

QString unplaceableListing(const RunContext& run, int a)
{
    const activity& act = generatorState.model.activities.at(a);
    const LookupMaps& maps = run.maps;
    if (act.isCourse) {
        return QStringLiteral("Course ") + maps.courseName.value(act.id) +
               QStringLiteral(" - Teacher ") + maps.courseTeacher.value(act.id) +
               QStringLiteral(" - Room ") + maps.courseRoom.value(act.id) + QStringLiteral("\n\n");
    }
    QString text = QStringLiteral("Student ") + maps.electionStudentName.value(act.id);
    for (const int c : act.allowedCourses)
        text += QLatin1Char(' ') + maps.courseName.value(generatorState.model.activities.at(c).id);
    return text + QLatin1Char('\n');
}

namespace {

// The runs of one hours group under its progress dialog.
class GroupPlacement {
public:
    explicit GroupPlacement(RunContext& run)
        : m_run(run), m_n(generatorState.model.size()),
          m_progress(QStringLiteral("Norvak"), runLabel(run.runNumber), QStringLiteral("Abort"),
                     m_n + 1, run.progressParent)
    {
    }

    void placeAll()
    {
        while (startRun() == RunEnd::Restart) {
        }
        m_progress.setValue(m_n + 1);
        m_progress.dialog().hide();
        if (someUnplaced())
            m_run.log->append(QStringLiteral("Calculation incomplete.\n\n\n"));
    }

private:
    enum class RunEnd { Finished, Restart };

    RunContext& m_run;
    const int m_n;
    Progress m_progress;
    const Clock& m_clock = Clock::instance();
    ImpossibleSteps m_impossible;
    Run m_current;

    void showLabel(const QString& startWord)
    {
        m_progress.dialog().setLabelText(
            runLabel(m_run.runNumber) + startWord + timeText(m_current.start) +
            QStringLiteral("\nRestart at ") + timeText(m_current.restartAt));
    }

    RunEnd startRun()
    {
        m_current = Run();
        m_current.start = m_clock.now();
        m_current.restartAt = m_current.start.addSecs(m_run.restartSeconds);
        ++m_run.runNumber;
        showLabel(QStringLiteral("\nStarted at "));
        resetRunState();
        while (m_current.k < m_n) {
            m_progress.setValue(m_current.k);
            if (m_progress.wasCanceled()) {
                m_run.cancelled = true;
                return RunEnd::Finished;
            }
            rebuildOccupancy(m_current.k);
            const std::optional<RunEnd> end = step(generatorState.activityOrder[m_current.k]);
            if (end)
                return *end;
        }
        return RunEnd::Finished;
    }

    // One placement step; a value when the step ends the run.
    std::optional<RunEnd> step(int a)
    {
        const int k = m_current.k;
        switch (placeStep(a)) {
        case StepResult::Placed:
            checkPlacedUpTo(k);
            if (k >= m_current.best) {
                m_current.restartAt = m_clock.now().addSecs(m_run.restartSeconds);
                showLabel(QStringLiteral("\nStart at "));
                m_current.best = k + 1;
            }
            m_current.k = k + 1;
            return std::nullopt;
        case StepResult::Impossible:
            if (!countImpossibility(m_impossible, k, m_n, m_run.log))
                return RunEnd::Restart;
            m_run.log->append(QStringLiteral("Generating failed unexpected 3 times. It looks like "
                                             "this dataset is impossible!\n") +
                              QStringLiteral("Unable to place this: ") +
                              unplaceableListing(m_run, a));
            return RunEnd::Finished;
        case StepResult::Failed:
            break;
        }
        if (searchState.lastDisplaced.isEmpty()) {
            debugPrintActivities(k + 1);
            std::printf("Run %d failed.\n", m_run.runNumber);
            std::fflush(stdout);
        }
        GENERATOR_CHECK(!searchState.lastDisplaced.isEmpty());
        if (m_clock.now() > m_current.restartAt)
            return RunEnd::Restart;
        m_current.k = forcePlacement(k);
        return std::nullopt;
    }
};

} // namespace

void placeHoursGroup(RunContext& run)
{
    GroupPlacement(run).placeAll();
}
