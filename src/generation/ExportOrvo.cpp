/*
 * Lists the run's courses and the students placed in them as two comma-separated files.
 * gatherOrvoRows goes through the activities of the global generatorState once for each file,
 * appends finished rows to run.exports and sorts them. orvoFiles only adds the headers and file
 * names, so it has to be called after the gathering. A course or election that takes two lines
 * counts once in each pass.
 */
#include "generation/ExportOrvo.h"

#include "generation/ExportFields.h"
#include "generation/GeneratorState.h"
#include "generation/ResultReport.h"
#include "generation/RunContext.h"

namespace {

// Visits every activity except the second half of a two-line course or
// election, which directly follows its first half.
template <typename Visit> void forEachFirstHalf(const QList<activity>& activities, Visit visit)
{
    // Set when the activity just visited has a twin, so that the next one is passed over. With
    // twins -1, 2, 1, -1 at indexes 0 to 3, the visits are 0, 1 and 3.
    bool skip = false;
    for (int a = 0; a < activities.size(); ++a) {
        if (skip) {
            // A skipped activity without a twin would mean that the two halves are not neighbours
            // and an unrelated activity is being dropped.
            GENERATOR_CHECK(activities[a].twin != -1);
            skip = false;
            continue;
        }
        skip = activities[a].twin != -1;
        visit(a);
    }
}

} // namespace

void gatherOrvoRows(RunContext& run)
{
    const GeneratorState& group = generatorState;
    const LookupMaps& maps = run.maps;
    const QString& yearName = run.yearName;
    ExportRows& rows = run.exports;
    const QList<activity>& activities = group.model.activities;
    const QString year = ExportFields::quoted(yearName);
    // Year and course name are joined before quoting, so they form one field: "2024" and "M1" give
    // "2024_M1" in quotes. Both files refer to a course by this name, so they must go on sharing
    // it.
    auto groupName = [&](int course) {
        return ExportFields::quoted(yearName + QLatin1Char('_') +
                                    maps.courseName.value(activities[course].id));
    };
    forEachFirstHalf(activities, [&](int a) {
        if (activities[a].isCourse) {
            // The course's own row fills three of the seven columns: year, group and the group's
            // student count. It is written whatever line the course is in.
            rows.orvoStudents << year + QStringLiteral(",,") + groupName(a) + QLatin1Char(',') +
                                     QString::number(group.studentsInCourse[a]) +
                                     QStringLiteral(",,,");
            return;
        }
        const int course = group.activityCourse[a];
        // An election without a course has no group to name, and one in the conflict line does not
        // count as placed.
        if (course < 0 || group.activityLine[a] == group.conflictLine)
            return;
        // Here the student stands in the Subgroup column with a count of 1, while the year and
        // group counts are 0.
        rows.orvoStudents << year + QStringLiteral(",0,") + groupName(course) +
                                 QStringLiteral(",0,") +
                                 ExportFields::quoted(
                                     maps.electionStudentName.value(activities[a].id)) +
                                 QStringLiteral(",1,");
    });
    sortTextList(rows.orvoStudents);

    forEachFirstHalf(activities, [&](int a) {
        if (!activities[a].isCourse)
            return;
        const int id = activities[a].id;
        // Ten fields in the order of the activities header; the fixed 1, 100 and 1 are Min Days,
        // Weight and Consecutive.
        rows.orvoActivities << QStringList{groupName(a),
                                           ExportFields::quoted(maps.courseSubject.value(id)),
                                           ExportFields::quoted(maps.courseTeacher.value(id)),
                                           ExportFields::quoted(QString()),
                                           ExportFields::bare(maps.courseHours.value(id)),
                                           ExportFields::quoted(maps.courseHoursExport.value(id)),
                                           QStringLiteral("1"),
                                           QStringLiteral("100"),
                                           QStringLiteral("1"),
                                           QString()}
                                   .join(QLatin1Char(','));
    });
    sortTextList(rows.orvoActivities);
}

// The rows already hold their separators, so the comma here has to match the one written in
// gatherOrvoRows.
QList<TextFile> orvoFiles(const ExportRows& rows)
{
    const QString separator = QStringLiteral(",");
    const QString students = ExportFields::header({"Year", "Number of Students per Year", "Group",
                                                   "Number of Students per Group", "Subgroup",
                                                   "Number of Students per Subgroup", "Comments"},
                                                  separator);
    const QString activities = ExportFields::header(
        {"Students Sets", "Subject", "Teachers", "Activity Tags", "Total Duration",
         "Split Duration", "Min Days", "Weight", "Consecutive", "Comments"},
        separator);
    return {
        {QStringLiteral("students.csv"), ExportFields::fileText(students, rows.orvoStudents), true},
        {QStringLiteral("activities.csv"), ExportFields::fileText(activities, rows.orvoActivities),
         true}};
}
