/*
 * Places the activities of the loaded group in repeated runs that walk
 * generatorState.activityOrder position by position. At each position the derived tables are
 * brought up to date, the search is tried, and its outcome in searchState decides what follows: go
 * on, force the activity in and continue after it, restart, or finish. The placement itself lives
 * in activityLine and activityCourse, and forcedChanges tells the next step what was written there
 * directly. The search results must be used before the next search starts.
 */
#include "generation/PlacementRun.h"

#include "generation/BestPlacement.h"
#include "generation/DisplacementSearch.h"
#include "generation/GeneratorState.h"
#include "generation/RunContext.h"
#include "generation/SearchState.h"
#include "seams/Clock.h"
#include "seams/Progress.h"

#include <QDebug>

#include <cstdio>
#include <optional>

namespace {

StepObserver stepObserver;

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
    // The largest number of leading positions this run has filled by placed steps; k is the
    // position tried next and can fall back below it after a forced placement.
    int best = 0;
    int k = 0;
};

// Failed is an ordinary outcome that leads to a forced placement or a restart, while Impossible
// ends the run at once.
enum class StepResult { Placed, Impossible, Failed };

StepResult placeStep(int a)
{
    const SearchState& s = searchState;
    GENERATOR_CHECK(!generatorState.locked[a]);
    placeAtTopLevel(a);
    // Tested before the impossible flag, so a step that found a place counts as placed whatever
    // that flag says.
    if (s.swapPlaced)
        return StepResult::Placed;
    if (s.impossibleFlag)
        return StepResult::Impossible;
    return StepResult::Failed;
}

// Positions 0..k-1 were placed before the step and the search moves only
// what its undo log lists, so those entries and the step's activity are
// what can have lost their place.
void checkPlacedUpTo(int k)
{
    const GeneratorState& g = generatorState;
    const SearchState& s = searchState;
    const bool possible = k < g.model.size();
    if (!possible)
        qDebug() << "is this possible?";
    GENERATOR_CHECK(possible);
    GENERATOR_CHECK(g.isPlaced(g.activityOrder[k]));
    for (int i = 0; i < s.undoCount; ++i)
        GENERATOR_CHECK(g.isPlaced(s.undoLog[i].activity));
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

// Only impossibilities at the same step count towards the three. Steps 5, 5 and 5 return true on
// the third call. After a 5, a step 3 is logged as unexpected and leaves failures and lastStep
// alone, while a step 7 also leaves failures alone but raises lastStep to 7. An impossibility at
// step 0 is counted but leaves lastStep at 0, so the next one counts at whatever step it comes.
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

// With the order A B C D, k = 3 and B displaced, the order becomes A C D B and 3 is returned, so B
// is tried next. With B and C displaced it becomes A D B C and 2 is returned. Positions after k
// are not touched.
int forcePlacement(int k)
{
    GeneratorState& g = generatorState;
    const SearchState& s = searchState;
    const int a = g.activityOrder[k];
    // The static vectors keep their memory from call to call, so each must be refilled or cleared
    // before use.
    static std::vector<char> displacedMark;
    displacedMark.assign(g.model.size(), 0);
    for (const int x : s.lastDisplaced) {
        // The loop below visits only positions before k; a displaced activity from further back
        // would be missed and make the size check fail.
        GENERATOR_CHECK(g.orderPosition[x] < k);
        displacedMark[x] = 1;
    }
    static std::vector<int> kept;
    static std::vector<int> displaced;
    kept.clear();
    displaced.clear();
    // Walking by position keeps the earlier relative order within both groups.
    for (int p = 0; p < k; ++p) {
        const int x = g.activityOrder[p];
        (displacedMark[x] ? displaced : kept).push_back(x);
    }
    GENERATOR_CHECK(qsizetype(displaced.size()) == s.lastDisplaced.size());
    for (const int x : displaced)
        recordDisplacement(x);
    int p = 0;
    const auto enqueue = [&](int x) {
        g.activityOrder[p] = x;
        g.orderPosition[x] = p;
        ++p;
    };
    std::for_each(kept.begin(), kept.end(), enqueue);
    enqueue(a);
    std::for_each(displaced.begin(), displaced.end(), enqueue);
    // Kept activities must still have their place, as the next step continues behind them without
    // trying them again. The id is printed and flushed before the check, so it is visible even if
    // the check ends the program.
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
    // Written directly; the next step brings the derived tables after them,
    // the ones taken out before the one put in, as they share cells.
    for (const int x : displaced) {
        // The entry records the old line and course, so it must be added before the two are
        // overwritten.
        g.forcedChanges.push_back({x, g.activityLine[x], g.activityCourse[x]});
        g.activityLine[x] = -1;
        g.activityCourse[x] = -1;
    }
    g.forcedChanges.push_back({a, g.activityLine[a], g.activityCourse[a]});
    g.activityLine[a] = s.chosenLine;
    g.activityCourse[a] = s.chosenCourse;
    // The position just after the forced activity, which holds the first displaced one.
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
    // The allowed courses are indexes into the model's activities, so each goes through its
    // activity to reach the id that the name map uses.
    QString text = QStringLiteral("Student ") + maps.electionStudentName.value(act.id);
    for (const int c : act.allowedCourses)
        text += QLatin1Char(' ') + maps.courseName.value(generatorState.model.activities.at(c).id);
    return text + QLatin1Char('\n');
}

namespace {

// The wall clock as the runs read it. A reading costs a time-zone lookup, so
// within one millisecond of the monotonic clock the last one serves again.
class WallClock {
public:
    QDateTime now()
    {
        const qint64 ms = m_clock.monotonicMs();
        if (!m_read || ms != m_readAtMs) {
            m_now = m_clock.now();
            m_readAtMs = ms;
            m_read = true;
        }
        return m_now;
    }
    // A new millisecond since the last call (the first call counts as one).
    bool newMillisecond()
    {
        // This stamp is separate from the one in now(), so reading the time does not use up the
        // answer given here.
        const qint64 ms = m_clock.monotonicMs();
        const bool changed = !m_asked || ms != m_askedAtMs;
        m_askedAtMs = ms;
        m_asked = true;
        return changed;
    }
    // Makes the next newMillisecond() return true, so the first progress of a new run counts even
    // within the millisecond of the last call.
    void forgetAsked() { m_asked = false; }

private:
    const Clock& m_clock = Clock::instance();
    QDateTime m_now;
    qint64 m_readAtMs = 0;
    bool m_read = false;
    qint64 m_askedAtMs = 0;
    bool m_asked = false;
};

// The runs of one hours group under its progress dialog.
class GroupPlacement {
public:
    explicit GroupPlacement(RunContext& run)
        : m_run(run), m_n(generatorState.model.size()),
          m_progress(QStringLiteral("Norvak"), runLabel(run.runNumber), QStringLiteral("Abort"),
                     m_n + 1, run.progressParent)
    {
        m_progress.limitRepaints(Progress::smoothFramesPerSecond);
    }

    void placeAll()
    {
        while (startRun() == RunEnd::Restart) {
        }
        m_progress.setValue(m_n + 1);
        m_progress.dialog().hide();
        // Finished also covers an abort and the third impossibility, so the placement itself is
        // examined to tell whether the group is complete.
        if (someUnplaced()) {
            m_best.restore();
            m_run.log->append(QStringLiteral("Calculation incomplete.\n\n\n"));
        }
    }

private:
    enum class RunEnd { Finished, Restart };

    RunContext& m_run;
    // Must stay declared before m_progress, whose range is computed from it during construction.
    const int m_n;
    Progress m_progress;
    WallClock m_clock;
    // The impossibility count and the best placement last over all runs of the group, while
    // m_current is reset at the start of each.
    ImpossibleSteps m_impossible;
    Run m_current;
    BestPlacement m_best;
    QString m_label;

    // The label only changes with the seconds of its times; an unchanged
    // text is not set again.
    void showLabel(const QString& startWord)
    {
        QString label = runLabel(m_run.runNumber) + startWord + timeText(m_current.start) +
                        QStringLiteral("\nRestart at ") + timeText(m_current.restartAt);
        if (label == m_label)
            return;
        m_label = std::move(label);
        m_progress.dialog().setLabelText(m_label);
    }

    RunEnd startRun()
    {
        m_current = Run();
        m_current.start = m_clock.now();
        m_current.restartAt = m_current.start.addSecs(m_run.restartSeconds);
        ++m_run.runNumber;
        showLabel(QStringLiteral("\nStarted at "));
        m_clock.forgetAsked();
        // Comes before the reset, because a run starts from an empty placement and the previous
        // one would be gone.
        m_best.keep();
        resetRunState();
        while (m_current.k < m_n) {
            m_progress.setValue(m_current.k);
            // Asked between steps, so an abort does not interrupt a search halfway.
            if (m_progress.wasCanceled()) {
                m_run.cancelled = true;
                return RunEnd::Finished;
            }
            // Has to run before the search: forcePlacement writes lines and courses directly and
            // leaves the derived tables behind.
            syncOccupancy(m_current.k);
            if (stepObserver)
                stepObserver(m_current.k);
            const std::optional<RunEnd> end = step(generatorState.activityOrder[m_current.k]);
            if (end)
                return *end;
        }
        return RunEnd::Finished;
    }

    // Progress: the restart moves to the limit from now. Within one
    // millisecond now, and so the restart time and the label, stay the same.
    void madeProgress()
    {
        if (!m_clock.newMillisecond())
            return;
        m_current.restartAt = m_clock.now().addSecs(m_run.restartSeconds);
        showLabel(QStringLiteral("\nStart at "));
    }

    // One placement step; a value when the step ends the run.
    std::optional<RunEnd> step(int a)
    {
        const int k = m_current.k;
        switch (placeStep(a)) {
        case StepResult::Placed:
            checkPlacedUpTo(k);
            // Refilling positions after a forced placement is not progress. With best = 5 and k
            // back at 3, placing 3 and 4 leaves the restart time alone; placing 5 moves it and
            // sets best to 6.
            if (k >= m_current.best) {
                madeProgress();
                m_current.best = k + 1;
            }
            m_current.k = k + 1;
            m_best.reached(m_current.k);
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
        // With nothing displaced there is no conflict to clear by force, so the state is printed
        // before the check below.
        if (searchState.lastDisplaced.isEmpty()) {
            debugPrintActivities(k + 1);
            std::printf("Run %d failed.\n", m_run.runNumber);
            std::fflush(stdout);
        }
        GENERATOR_CHECK(!searchState.lastDisplaced.isEmpty());
        // The time limit is tested only after a failed step, so a run that keeps placing is not
        // cut off.
        if (m_clock.now() > m_current.restartAt)
            return RunEnd::Restart;
        // Saved before forcePlacement takes the displaced activities out.
        m_best.keep();
        m_current.k = forcePlacement(k);
        return std::nullopt;
    }
};

} // namespace

void setStepObserver(StepObserver observer)
{
    stepObserver = std::move(observer);
}

void placeHoursGroup(RunContext& run)
{
    GroupPlacement(run).placeAll();
}
