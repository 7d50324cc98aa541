/*
 * Turns one hours group into a state that a placement run can start from: limits, loaded model,
 * table sizes and placement order. Most problems do not stop the work; fail logs them and sets
 * run.error, and the following steps still run, so one pass can report several. prepareHoursGroup
 * fixes the order: limits are read before loading because initData takes the line count,
 * checkLoadedGroup then counts the courses and checks the sizes, and orderLoadedGroup allocates
 * before it computes keys and sorts. The results go to the global generatorState, which outlives
 * the group.
 */
#include "generation/HoursGroupPreparation.h"

#include "generation/GenerationData.h"
#include "generation/GenerationSql.h"
#include "generation/GeneratorSql.h"
#include "generation/GeneratorState.h"
#include "generation/RunContext.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

using GenerationSql::table;

// Returns to its caller, which goes on unless it leaves by itself; the flag is set here and not
// cleared again in this code.
void fail(RunContext& run, const QString& message)
{
    run.log->append(message);
    run.error = true;
}

// The group value is a cell of the hours table: only the number it parses to
// goes into the statements. A value that is none ends the run like a group
// without limits.
std::optional<int> groupNumber(RunContext& run, const QString& groupValue)
{
    // The flag is needed because toInt also returns 0 for text that is no number, and 0 could be a
    // real value.
    bool isNumber = false;
    const int group = groupValue.toInt(&isNumber);
    if (isNumber)
        return group;
    fail(run, QStringLiteral("Incorrect 'placeInto' in table '_hours': ") + groupValue +
                  QStringLiteral(" is no whole number. Please correct the hours table.\n\n"));
    // The state is global, so the line count of the group before would otherwise remain.
    generatorState.lineCount = -1;
    return std::nullopt;
}

// Step 1: the limits of the group are those of the hours row whose hours
// value is the group's placeInto value.
void readLimits(RunContext& run, int groupValue)
{
    GeneratorState& g = generatorState;
    QSqlQuery query;
    execLogged(query,
               QStringLiteral("SELECT maxLines, maxSubjectConflicts, maxCourseConflicts FROM ") +
                   table(run.datasetId, "hours") + QStringLiteral(" WHERE hours = ") +
                   QString::number(groupValue) + QStringLiteral("; "),
               run.log, &run.error);
    int rows = 0;
    while (query.next()) {
        // Further rows are counted for the message below, but the limits come from the first one.
        if (++rows > 1)
            continue;
        const int maxLines = query.value(QStringLiteral("maxLines")).toInt();
        g.lineCount = maxLines;
        g.maxSubjectConflicts = query.value(QStringLiteral("maxSubjectConflicts")).toInt();
        // The extra line goes behind the regular ones. With maxLines 5 and conflicts allowed, the
        // regular lines are 0..4, conflictLine is 5 and lineCount is 6.
        if (g.maxSubjectConflicts > 0) {
            g.conflictLine = maxLines;
            g.lineCount = maxLines + 1;
        } else {
            g.conflictLine = -1;
        }
        g.maxCourseConflicts = query.value(QStringLiteral("maxCourseConflicts")).toInt();
    }
    // A failed statement ends up here as well, since its query yields no rows.
    if (rows == 0) {
        // Without limits the group cannot be placed: the run must end at
        // this group's check point.
        fail(run, QStringLiteral("Something wrong with the max number of allowed lines or the max "
                                 "number of allowed conflicts. Please report this error.\n\n"));
        g.lineCount = -1;
    } else if (rows > 1) {
        fail(run, QStringLiteral("Incorrect 'hours' in table '_hours'. Please report this "
                                 "error.\n\n"));
    }
}

// Selects by placeInto, not by hours, so several hours values can share a group: if the rows for 3
// and 4 both have placeInto 4, group 4 gets both. The list is empty when the statement fails.
QStringList readHoursList(RunContext& run, int groupValue)
{
    QSqlQuery query;
    execLogged(query,
               QStringLiteral("SELECT hours FROM ") + table(run.datasetId, "hours") +
                   QStringLiteral(" WHERE placeInto = ") + QString::number(groupValue) +
                   QStringLiteral("; "),
               run.log, &run.error);
    QStringList hours;
    while (query.next())
        hours.append(query.value(QStringLiteral("hours")).toString());
    return hours;
}

void readMaxCoursesInLine(RunContext& run, int groupValue)
{
    GeneratorState& g = generatorState;
    QStringList columns;
    // The columns are read back by position, so their order here matters: line1 becomes index 0.
    for (int line = 1; line <= 25; ++line)
        columns.append(QStringLiteral("line") + QString::number(line));
    QSqlQuery query;
    execLogged(query,
               QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                   QStringLiteral(" FROM ") + table(run.datasetId, "hours_max_courses_per_line") +
                   QStringLiteral(" WHERE hours=") + QString::number(groupValue) +
                   QStringLiteral("; "),
               run.log, &run.error);
    // Without a row the limits stay 0, which means no limit. If there are several rows, the last
    // one counts.
    while (query.next()) {
        for (int line = 0; line < GeneratorLimits::lines; ++line)
            g.maxCoursesInLine[line] = query.value(line).toInt();
    }
}

// Replaces a seed of 0, which the generator could never leave, and the two highest 32-bit values.
// It logs the change but does not fail the run.
void checkRandomState(RunContext& run)
{
    if (randomState == 0) {
        run.log->append(QStringLiteral("Seed is too low. Set to 1.\n\n"));
        randomState = 1;
    } else if (randomState >= 4294967294u) {
        run.log->append(QStringLiteral("Seed is too high. Set to 1.\n\n"));
        randomState = 1;
    }
}

// Returns false when a table of the generator would be written beyond the
// group's students or activities.
bool checkSizeLimits(RunContext& run)
{
    // Just too many students or activities make the result false and so keep the tables from being
    // sized. The other limits mark the run as failed, yet the group is still ordered.
    const GeneratorState& g = generatorState;
    const GroupModel& m = g.model;
    bool tablesFit = true;
    // lineCount includes the extra line, so 22 regular lines fit without subject conflicts but are
    // refused with them, as 23.
    if (g.lineCount > GeneratorLimits::lines)
        fail(run, QStringLiteral("Impossible. Too many lines. Please contact the author.\n\n"));
    if (g.nCourses > GeneratorLimits::courses)
        fail(run, QStringLiteral("Impossible. Too many courses. Please contact the author.\n\n"));
    if (m.teachers.size() > GeneratorLimits::teachers)
        fail(run, QStringLiteral("Impossible. Too many teachers. Please contact the author.\n\n"));
    if (m.students.size() > GeneratorLimits::students) {
        fail(run, QStringLiteral("Impossible. Too many students. Please contact the author.\n\n"));
        tablesFit = false;
    }
    if (m.rooms.size() > GeneratorLimits::rooms)
        fail(run, QStringLiteral("Impossible. Too many rooms. Please contact the author.\n\n"));
    if (m.size() > GeneratorLimits::activities) {
        fail(run, QStringLiteral("Impossible. Too many Electives. Please contact the author.\n\n"));
        tablesFit = false;
    }
    return tablesFit;
}

void sameStartingTimeMessage(RunContext& run, const activity& first, const activity& second,
                             const QString& what, const QString& label, const QString& name)
{
    fail(run, QStringLiteral("Same starting time is impossible.\n") + QStringLiteral("Course id=") +
                  QString::number(first.id) + QStringLiteral(" and id=") +
                  QString::number(second.id) + QStringLiteral(" have got the same ") + what +
                  QStringLiteral(".\n") + QLatin1Char(' ') + label + QLatin1Char('=') + name +
                  QStringLiteral("\n\n"));
}

void checkSameStartingTime(RunContext& run)
{
    const GroupModel& m = generatorState.model;
    for (int i = 0; i < m.sameLineMates.size(); ++i) {
        const activity& act = m.activities.at(i);
        for (const int mate : m.sameLineMates.at(i)) {
            const activity& other = m.activities.at(mate);
            // The test for >= 0 keeps two courses without a teacher (-1 on both sides) from
            // counting as a clash; the room test below works the same way.
            if (act.teacher >= 0 && other.teacher == act.teacher) {
                sameStartingTimeMessage(run, act, other, QStringLiteral("teacher"),
                                        QStringLiteral("Teacher"), m.teachers.at(act.teacher));
                // One message per activity is enough. A pair can still appear twice if each of the
                // two lists the other as a mate.
                break;
            }
            if (act.room >= 0 && other.room == act.room) {
                sameStartingTimeMessage(run, act, other, QStringLiteral("room"),
                                        QStringLiteral("Room"), m.rooms.at(act.room));
                break;
            }
        }
    }
}

// A larger key means an earlier place in the order. A course with teacher and room gets 10002, or
// 11002 if fixed. A student activity of someone with 6 activities and 3 allowed courses gets 60 -
// 3 = 57, or 1057 if fixed. So courses come before student activities, busy students before
// others, and fewer choices before more.
void computeSortKeys(RunContext& run)
{
    GeneratorState& g = generatorState;
    const GroupModel& m = g.model;
    std::vector<int> studentActivities(m.students.size(), 0);
    for (const activity& act : m.activities) {
        if (act.student >= 0)
            ++studentActivities[act.student];
    }
    for (int k = 0; k < m.size(); ++k) {
        const activity& act = m.activities.at(k);
        int key = 0;
        if (act.isCourse) {
            key = 10000 + (act.teacher >= 0 ? 1 : 0) + (act.room >= 0 ? 1 : 0);
        } else {
            if (act.student >= 0) {
                const int count = studentActivities[act.student];
                key += 10 * count;
                // A student sits in at most one activity per line, so more activities than lines
                // cannot be placed. The run is marked as failed, but the keys are still completed.
                if (count > g.lineCount)
                    fail(run, QStringLiteral("Impossible. Student ") + m.students.at(act.student) +
                                  QStringLiteral(" need more timeslots!\n"));
            }
            // A desired course that is respected counts like a single choice, however many courses
            // are allowed.
            if (run.careDesiredCourses && act.desiredCourse != -1)
                key -= 1;
            else
                key -= int(act.allowedCourses.size());
        }
        if (act.fixedLine != -1)
            key += 1000;
        g.sortKey[k] = key;
    }
    // Same-line mates share the largest key of their group.
    for (int k = 0; k < m.size(); ++k) {
        if (!m.activities.at(k).isCourse || k >= m.sameLineMates.size())
            continue;
        // Both sides are levelled, and later members finish what earlier ones began. With keys
        // 10001, 10000 and 10002 for mates that list each other, the first pass leaves 10002,
        // 10001 and 10002; the second member's own pass then lifts it to 10002.
        for (const int mate : m.sameLineMates.at(k)) {
            if (g.sortKey[k] > g.sortKey[mate])
                g.sortKey[mate] = g.sortKey[k];
            else if (g.sortKey[k] < g.sortKey[mate])
                g.sortKey[k] = g.sortKey[mate];
        }
    }
}

void setUpPlacementOrder()
{
    GeneratorState& g = generatorState;
    const int n = g.model.size();
    // Starting from index order lets the stable sort break ties by index, whatever order an
    // earlier run left behind.
    for (int k = 0; k < n; ++k)
        g.activityOrder[k] = k;
    std::stable_sort(g.activityOrder.begin(), g.activityOrder.end(), compareActivityPriority);
    // orderPosition is the inverse of activityOrder. Code that changes one must change the other,
    // as syncDerived sorts the extra line by it.
    for (int p = 0; p < n; ++p)
        g.orderPosition[g.activityOrder[p]] = p;
}

} // namespace

bool compareActivityPriority(int a, int b)
{
    // Strictly greater, as the sort requires: activities with equal keys must not come before each
    // other in either direction.
    return generatorState.sortKey[a] > generatorState.sortKey[b];
}

void prepareHoursGroup(RunContext& run, const QString& groupValue)
{
    GeneratorState& g = generatorState;
    const std::optional<int> group = groupNumber(run, groupValue);
    QStringList hoursList;
    if (group) {
        readLimits(run, *group);
        hoursList = readHoursList(run, *group);
    }
    // Takes off the extra line that readLimits added, so 6 lines with conflicts allowed give 5
    // regular ones again.
    const int maxLines = g.maxSubjectConflicts > 0 ? g.lineCount - 1 : g.lineCount;
    currentGenerationData->initData(run.datasetId, hoursList, run.maxSameSubjectsPerLine, maxLines,
                                    run.careTeachers, run.careRooms, run.careDesiredCourses,
                                    g.maxSubjectConflicts, g.lineCount, run.log, &run.error);
    // The model holds its own lists, so it has to be loaded again after initData, before the
    // checks that read it.
    g.model.load(*currentGenerationData);
    const bool tablesFit = checkLoadedGroup(run);
    // No limit carries over from another group, dataset or generation.
    g.maxCoursesInLine.fill(0);
    if (group)
        readMaxCoursesInLine(run, *group);
    // If this is skipped, the tables keep the sizes of an earlier group and must not be indexed
    // with the new model.
    if (tablesFit)
        orderLoadedGroup(run);
}

bool checkLoadedGroup(RunContext& run)
{
    GeneratorState& g = generatorState;
    const GroupModel& m = g.model;
    const bool anyDesire = std::any_of(m.activities.begin(), m.activities.end(),
                                       [](const activity& act) { return act.desiredCourse >= 0; });
    // Without a desired course no course conflict can arise, so the limit drops to 0 whatever the
    // hours table says.
    if (!anyDesire)
        g.maxCourseConflicts = 0;
    checkRandomState(run);
    // Counted before the size check and conflictCourse, which both use it.
    g.nCourses = int(std::count_if(m.activities.begin(), m.activities.end(),
                                   [](const activity& act) { return act.isCourse; }));
    const bool tablesFit = checkSizeLimits(run);
    checkSameStartingTime(run);
    // One past the last real course: with courses 0..11 it is 12. It is -1 when the group has no
    // extra line.
    g.conflictCourse = g.maxSubjectConflicts > 0 ? g.nCourses : -1;
    return tablesFit;
}

void orderLoadedGroup(RunContext& run)
{
    GeneratorState& g = generatorState;
    const GroupModel& m = g.model;
    // Comes first because allocation resets isFixed, the sort keys and the order; values written
    // earlier would be lost.
    allocateGroupTables();
    for (int k = 0; k < m.size(); ++k)
        g.isFixed[k] = m.activities.at(k).fixedLine >= 0;
    // Grows with the group: 300 activities give a limit of 600.
    g.callLimit = 2 * m.size();
    computeSortKeys(run);
    setUpPlacementOrder();
}
