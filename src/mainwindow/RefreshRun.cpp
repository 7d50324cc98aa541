/*
 * Drives the rebuild of the window's tables and adds the rows the dataset lacks. The loop in
 * refresh starts a new run for as long as execute reports that rows were missing. A run switches
 * off sorting and repainting, lets the tabs fill their tables in an order set by what they need
 * from each other, and ends in closeRun. There the hours values and tags met on the way are
 * compared with those that have rows, the log is shown, and the gaps are filled. Sorting comes
 * back only with the run that finds no gap to fill.
 */
#include "mainwindow/RefreshRun.h"

#include "mainwindow/DatasetsTab.h"
#include "mainwindow/HoursTab.h"
#include "mainwindow/PlanningTab.h"
#include "mainwindow/RefreshCells.h"
#include "mainwindow/StudentsTab.h"
#include "mainwindow/SubjectsTab.h"
#include "mainwindow/TagsTab.h"
#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "store/SqlFailure.h"

#include <QMainWindow>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <climits>

namespace {

// A refresh asked for from outside runs at most this many nested runs.
constexpr int maxRerunDepth = 3;

// Tables whose sorting a run switches; filledTables adds the three whose sorting it leaves alone.
QList<QTableWidget*> sortableTables(const WindowTabs& tabs)
{
    return {tabs.students->studentsTable,  tabs.planning->coursesTable,
            tabs.subjects->electivesTable, tabs.subjects->subjectsTable,
            tabs.planning->planningTable,  tabs.tags->tagsTable,
            tabs.tags->electionsTable};
}

// Every table a run fills.
QList<QTableWidget*> filledTables(const WindowTabs& tabs)
{
    return sortableTables(tabs) + QList<QTableWidget*>{tabs.datasets->datasetsTable,
                                                       tabs.hours->hoursTable,
                                                       tabs.hours->maxCoursesPerLineTable};
}

} // namespace

RefreshRun::RefreshRun(const WindowTabs& tabs, int& currentDataset,
                       const QSet<QString>& hiddenSubjects, int depth)
    : tabs(tabs), context(tabs.window, currentDataset, hiddenSubjects), depth(depth)
{
}

void RefreshRun::refresh(const WindowTabs& tabs, int& currentDataset,
                         const QSet<QString>& hiddenSubjects)
{
    // At depth 3 closeRun inserts nothing and returns false, so the loop makes four passes at
    // most, even if a value stays missing.
    for (int depth = 0;; ++depth) {
        RefreshRun run(tabs, currentDataset, hiddenSubjects, depth);
        if (!run.execute())
            return;
    }
}

bool RefreshRun::execute()
{
    // The order follows the parameters: electives need the student and subject rows, planning
    // needs subjects, electives, hours and courses, and the size check needs the figures that
    // planning returns.
    startFrame();
    tabs.datasets->refresh(context);
    const StudentRows students = tabs.students->refresh(context);
    const SubjectRows subjects = tabs.subjects->refreshSubjects(context);
    const ElectiveCounts electives = tabs.subjects->refreshElectives(context, students, subjects);
    const HoursRows hours = tabs.hours->refreshHours(context);
    const MaxCoursesRows maxCourses = tabs.hours->refreshMaxCoursesPerLine(context);
    const CourseRows courses = tabs.planning->refreshCourses(context, subjects);
    const PlanningFiguresByKey figures =
        tabs.planning->refreshPlanning(context, subjects, electives, hours, courses, *tabs.hours);
    tabs.planning->checkCourseSizes(context, figures);
    const TagRows tags = tabs.tags->refreshTags(context);
    tabs.tags->refreshSpecial(context, courses, electives.elections);
    // Hours values are gathered from subjects, elections and courses alike, so a value used in
    // just one of them still gets its rows.
    return closeRun({.seenHours = subjects.seenHours + electives.seenHours + courses.seenHours,
                     .hoursRowHours = hours.hours,
                     .maxCoursesRowHours = maxCourses.hours,
                     .electionTags = electives.tags,
                     .tagRowTags = tags.tags});
}

void RefreshRun::startFrame()
{
    // Tables are filled and read unsorted; the last run of a chain sorts again.
    for (QTableWidget* sortable : sortableTables(tabs))
        sortable->setSortingEnabled(false);
    // A shown table repaints once, when it is filled, not at every cell.
    for (QTableWidget* table : filledTables(tabs))
        table->setUpdatesEnabled(false);
    const bool hidden = !context.hiddenSubjects.isEmpty();
    tabs.subjects->showHiddenSubjectsButton->setVisible(hidden);
    tabs.tags->specialShowHiddenSubjectsButton->setVisible(hidden);
    // Worked out anew in each run, so changed colour settings take effect at the next refresh.
    context.lumas = {RefreshCells::luma(currentSettings->colorYellow),
                     RefreshCells::luma(currentSettings->colorGreen),
                     RefreshCells::luma(currentSettings->colorRed)};
}

QString RefreshRun::hoursSplit(int hours)
{
    // Without this case the join below would be empty and the result would be "+1".
    if (hours == 1)
        return QStringLiteral("1");
    QStringList lessons;
    // One "2" for each full pair of hours, then "+1" for an odd rest: 5 gives "2+2" and then
    // "2+2+1", while 4 stays "2+2".
    for (int i = 0; i < hours / 2; ++i)
        lessons << QStringLiteral("2");
    QString split = lessons.join(QLatin1Char('+'));
    if (hours % 2 == 1)
        split += QStringLiteral("+1");
    return split;
}

bool RefreshRun::closeRun(const MissingRows& rows)
{
    // Undoes startFrame before the dialog opens and before the early return, so the filled tables
    // can repaint behind the dialog.
    for (QTableWidget* table : filledTables(tabs))
        table->setUpdatesEnabled(true);
    // The last permitted run inserts nothing, so it does not announce rows either.
    if (depth < maxRerunDepth && context.hasDataset())
        reportUnsplitHours(rows);
    if (!context.log.isEmpty())
        DatabaseTools::informationDefault(context.window, QMainWindow::tr("Norvak"), context.log);
    // The || stops at the first kind with gaps, so one run fills one kind only. If all three have
    // gaps, run 0 adds hours, run 1 max courses, run 2 tags, and run 3 just shows the result.
    if (depth < maxRerunDepth &&
        (insertMissingHours(rows) || insertMissingMaxCourses(rows) || insertMissingTags(rows)))
        return true;
    for (QTableWidget* sortable : sortableTables(tabs))
        sortable->setSortingEnabled(true);
    return false;
}

// Hours values that cannot be split into lessons are named before the log is
// shown; they still get their rows, with the number as its split.
void RefreshRun::reportUnsplitHours(const MissingRows& rows)
{
    // A set has no fixed order, so the values are sorted to keep the log stable. They sort as
    // text: "1000" comes before "101".
    QStringList values = rows.seenHours.values();
    std::sort(values.begin(), values.end());
    for (const QString& value : std::as_const(values)) {
        // Text that is not a number becomes 0 here and so is never reported.
        const int hours = value.toInt();
        if (hours > 99 && !rows.hoursRowHours.contains(value))
            context.log += QMainWindow::tr("Hours value %1 is too large to be split into lessons; "
                                           "its Orvo export text is the number itself.")
                               .arg(hours) +
                           QStringLiteral("\n");
    }
}

namespace {

// The whole numbers among the texts (at least minimum) that are not in
// present, ascending.
QList<int> missingNumbers(const QSet<QString>& seen, const QSet<QString>& present, int minimum)
{
    QList<int> missing;
    // With seen "4", "x", "0" and "2", present "2" and minimum 1, only 4 is returned: "x" does not
    // parse, "0" is below the minimum and "2" has its row.
    for (const QString& text : seen) {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (ok && value >= minimum && !present.contains(text))
            missing << value;
    }
    std::sort(missing.begin(), missing.end());
    return missing;
}

} // namespace

bool RefreshRun::insertMissingHours(const MissingRows& rows)
{
    const QList<int> missing = missingNumbers(rows.seenHours, rows.hoursRowHours, 1);
    for (const int hours : missing) {
        const QString split = hours <= 99 ? hoursSplit(hours) : QString::number(hours);
        QSqlQuery insert;
        // Each %2 is replaced by the same number. For 5 hours, both hours and placeInto become 5
        // and export becomes '2+2+1'.
        insert.exec(QStringLiteral("INSERT INTO %1 (hours, placeInto, maxLines, "
                                   "maxSubjectConflicts, maxCourseConflicts, minStudents, "
                                   "maxStudents, maxLower, maxHigher, prefix, suffix, export, "
                                   "export2) VALUES (%2, %2, 1, 0, 999, 10, 35, 15, 15, '', '-', "
                                   "'%3', +'%2'); ")
                        .arg(PerDataset::table(context.currentDataset, "hours"))
                        .arg(hours)
                        .arg(split));
    }
    return !missing.isEmpty();
}

bool RefreshRun::insertMissingMaxCourses(const MissingRows& rows)
{
    // INT_MIN lets zero and negative hours through, which insertMissingHours leaves out.
    const QList<int> missing = missingNumbers(rows.seenHours, rows.maxCoursesRowHours, INT_MIN);
    QSqlError lastError;
    for (const int hours : missing) {
        QSqlQuery insert;
        // The repeated text brings its own leading commas, giving "(5, -1, -1, ...". Its 25 values
        // must match the number of columns that lineColumns() names, or the database rejects the
        // insert.
        const bool ok = insert.exec(
            QStringLiteral("INSERT INTO %1 (hours, %2) VALUES (%3%4); ")
                .arg(PerDataset::table(context.currentDataset, "hours_max_courses_per_line"),
                     RefreshCells::lineColumns())
                .arg(hours)
                .arg(QStringLiteral(", -1").repeated(25)));
        lastError = ok ? QSqlError() : insert.lastError();
    }
    if (lastError.isValid())
        Dialogs::warning(context.window, QObject::tr("Norvak"),
                         sqlErrorText("QMainWindow", lastError));
    return !missing.isEmpty();
}

bool RefreshRun::insertMissingTags(const MissingRows& rows)
{
    QStringList missing = (rows.electionTags - rows.tagRowTags).values();
    std::sort(missing.begin(), missing.end());
    for (const QString& tag : std::as_const(missing)) {
        QSqlQuery insert;
        // Both texts go in through one arg call, so a tag that itself contains "%1" or "%2" is not
        // expanded again.
        insert.exec(QStringLiteral("INSERT INTO %1 (tag, forceDesires) VALUES ('%2', 0); ")
                        .arg(PerDataset::table(context.currentDataset, "tags"),
                             DatabaseTools::escapeSql(tag)));
    }
    return !missing.isEmpty();
}
