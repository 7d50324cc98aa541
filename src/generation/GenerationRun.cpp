/*
 * Drives a whole generation run: it seeds the random state, reads the dataset-wide lookups, then
 * prepares, places, reports and checks one hours group after another, and finally writes the run
 * report and exports. RunContext carries the options, the log and the error flag through all
 * stages, while the model, the placement and the random state are reached through globals. Only
 * one run can therefore be active at a time. The lookups and the model must exist before the first
 * group is prepared, and a group's results must be used before its model is cleared.
 */
#include "generation/GenerationRun.h"

#include "generation/GenerationData.h"
#include "generation/GeneratorSql.h"
#include "generation/GeneratorState.h"
#include "generation/HoursGroupPreparation.h"
#include "generation/PlacementRun.h"
#include "generation/ResultChecks.h"
#include "generation/RunContext.h"
#include "seams/Clock.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"

#include <QSqlQuery>

#include <memory>

namespace {

// Outlives the run so that it can be asked for afterwards. lastRunSummary hands out a reference to
// it, so a caller comparing two runs has to copy the first result before starting the second.
RunSummary summary;

// Takes the low 32 bits of the number: 4294967301 gives 5 and -1 gives 4294967295. Empty text or
// text that is no whole number in the 64-bit range falls back to 1, and the run goes on.
void seedRandomState(RunContext& run, const QString& seedText)
{
    bool ok = false;
    const qint64 seed = seedText.toLongLong(&ok);
    if (ok) {
        randomState = quint32(quint64(seed) & 0xffffffffu);
    } else {
        run.log->append(QStringLiteral("Something wrong with the seed. Set to 1.\n\n"));
        randomState = 1;
    }
    // Logs the state really used, which differs from the entered text when that was reduced or
    // replaced.
    if (!run.benchmark)
        run.log->append(QStringLiteral("Seed: ") + QString::number(randomState) +
                        QLatin1Char('\n'));
}

// Returns each placeInto value once, in the order of its first appearance, which is also the order
// in which the groups are generated. Rows with A, B, A give A, B.
QStringList readHoursGroups(RunContext& run)
{
    QSqlQuery query;
    execLogged(query,
               QStringLiteral("SELECT placeInto FROM table_") + QString::number(run.datasetId) +
                   QStringLiteral("_hours; "),
               run.log, &run.error);
    QStringList groups;
    while (query.next()) {
        const QString group = query.value(0).toString();
        if (!groups.contains(group))
            groups.append(group);
    }
    return groups;
}

// Loads once what holds for all hours groups. The optional maps are filled only under their
// setting or option, so code reading one must depend on the same condition. A failure here sets
// the flag but does not return; the run ends at the check point of the first group.
void buildLookupMaps(RunContext& run)
{
    const AppSettings& settings = *currentSettings;
    LookupMaps& maps = run.maps;
    QString* log = run.log;
    bool* error = &run.error;
    maps.electionStudentName = DatabaseTools::electionStudentNameMap(run.datasetId, log, error);
    maps.courseName = DatabaseTools::courseNameMap(run.datasetId, log, error);
    maps.courseSubject = DatabaseTools::courseSubjectMap(run.datasetId, log, error);
    if (settings.exportOrvo) {
        maps.courseHours = DatabaseTools::courseHoursMap(run.datasetId, log, error);
        maps.courseHoursExport = DatabaseTools::courseHoursExportMap(run.datasetId, log, error);
    }
    if (settings.exportKurs42) {
        maps.electionStudentCsv = DatabaseTools::electionStudentCsvMap(run.datasetId, log, error);
        maps.hoursExport2 = hoursExport2Map(run.datasetId, log, error);
    }
    if (run.careTeachers)
        maps.courseTeacher = DatabaseTools::courseTeacherMap(run.datasetId, log, error);
    if (run.careRooms)
        maps.courseRoom = DatabaseTools::courseRoomMap(run.datasetId, log, error);
}

void readYearName(RunContext& run)
{
    QSqlQuery query;
    // A failure only sets the flag here.
    bool ok = query.exec(QStringLiteral("SELECT yearName FROM indexTableOfContent WHERE id = ") +
                         QString::number(run.datasetId) + QStringLiteral("; "));
    if (!ok)
        run.error = true;
    // After a failed query next() is false as well, so a failure and a missing row both log this
    // message.
    if (query.next())
        run.yearName = query.value(0).toString();
    else
        run.log->append(QStringLiteral("Corrupt Database? Year name not found.\n"));
    // Catches a missing row as well as a stored empty name, so the exports have a non-empty name
    // to work with.
    if (run.yearName.isEmpty()) {
        run.log->append(QStringLiteral("Empty year name. Export will name it 'unkown'.\n\n"));
        run.yearName = QStringLiteral("unkown");
    }
    if (currentSettings->exportKurs42)
        run.maps.studentSex = DatabaseTools::studentSexMap(run.datasetId, run.log, &run.error);
}

// True when the run must end before placing this group.
bool checkPoint(RunContext& run)
{
    // Turns a cancellation into an error so that both leave the run in the same way. The flag may
    // also stem from the lookups or from preparing the group.
    if (run.cancelled) {
        run.error = true;
        run.log->append(QStringLiteral("Generating was cancelled by the user."));
    }
    return run.error;
}

// The order matters: the reports and the counting read the placement left in generatorState, and
// the model is emptied only when they are done.
void generateGroup(RunContext& run)
{
    placeHoursGroup(run);
    if (!run.benchmark) {
        reportGroupResult(run);
        if (currentSettings->exportOrvo)
            gatherOrvoRows(run);
        if (currentSettings->exportKurs42)
            gatherKurs42LinePlanRows(run);
    }
    checkGroupResult(run);
    const GeneratorState& g = generatorState;
    summary.activities += g.model.size();
    for (int a = 0; a < g.model.size(); ++a) {
        // An activity counts as placed only with both a line and a course; having just one of them
        // is not enough.
        if (g.activityLine[a] >= 0 && g.activityCourse[a] >= 0)
            ++summary.placed;
    }
    // Moves the line numbering on for the next group. With a lineCount of 6 the offset grows by 6,
    // or by 5 when maxSubjectConflicts is above 0.
    run.lineOffset += g.maxSubjectConflicts > 0 ? g.lineCount - 1 : g.lineCount;
    // Empties the model but keeps the object, so currentGenerationData stays valid for the next
    // group.
    currentGenerationData->clear();
}

// Called on both ways out of the run. At the regular end it comes before appendRunReport, so
// checksEmpty reflects the checks of the groups alone.
void closeSummary(const RunContext& run, bool finished)
{
    summary.placementRuns = run.runNumber;
    summary.checksEmpty = run.checksText.isEmpty();
    summary.finished = finished;
}

// Owns the run's model and keeps currentGenerationData valid for exactly as
// long as the run.
class RunModel {
public:
    // The member initializer has run before this body, so the pointer already refers to a live
    // model.
    RunModel() { currentGenerationData = m_model.get(); }
    // Runs before m_model is destroyed, so the global never points to a deleted model.
    ~RunModel() { currentGenerationData = nullptr; }
    RunModel(const RunModel&) = delete;
    RunModel& operator=(const RunModel&) = delete;

private:
    std::unique_ptr<GenerationData> m_model = std::make_unique<GenerationData>();
};

} // namespace

const RunSummary& lastRunSummary()
{
    return summary;
}

// Needs a non-null log and loaded settings, as both are used without a test. A run stopped early
// still returns the random state it had reached.
QString runGenerator(int datasetId, const QString& seedText, int maxSameSubjectsPerLine,
                     int restartSeconds, bool careTeachers, bool careRooms, bool careDesiredCourses,
                     bool benchmark, QString* log, QWidget* progressParent)
{
    RunContext run;
    run.datasetId = datasetId;
    run.maxSameSubjectsPerLine = maxSameSubjectsPerLine;
    run.restartSeconds = restartSeconds;
    run.careTeachers = careTeachers;
    run.careRooms = careRooms;
    run.careDesiredCourses = careDesiredCourses;
    run.benchmark = benchmark;
    run.log = log;
    run.progressParent = progressParent;
    summary = {};

    seedRandomState(run, seedText);
    // Being a local object, it resets the global on the early return too, and it stays alive
    // through the final report and the exports.
    RunModel model;
    const QStringList groups = readHoursGroups(run);
    buildLookupMaps(run);
    readYearName(run);
    // Taken after the lookups, so the elapsed time covers preparing and generating the groups but
    // not the initial reading.
    const qint64 startMs = Clock::instance().monotonicMs();

    for (const QString& group : groups) {
        run.hoursGroup = group;
        prepareHoursGroup(run, group);
        if (checkPoint(run)) {
            // A group stopped here counts with all its activities unplaced.
            summary.activities += generatorState.model.size();
            closeSummary(run, false);
            // Leaves without the run report and without exports; the log keeps what was written so
            // far.
            return QString::number(randomState);
        }
        generateGroup(run);
    }
    closeSummary(run, true);

    const double elapsedSeconds = double(Clock::instance().monotonicMs() - startMs) / 1000.0;
    appendRunReport(run, elapsedSeconds);
    if (!benchmark)
        writeExports(run);
    return QString::number(randomState);
}
