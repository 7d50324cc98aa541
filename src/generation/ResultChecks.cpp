/*
 * Examines the placement in generatorState and reports broken rules as text, without changing the
 * placement. checkGroupResult runs the checks one after another and each appends to
 * run.checksText, so the text follows their order. The line equal to conflictLine is the extra
 * line, which holds conflicts: clashes there are kept apart from those in regular lines, and
 * several rules do not apply to it. A second student clash in it goes to run.moreThanOneConflict
 * instead.
 */
#include "generation/ResultChecks.h"

#include "generation/GeneratorState.h"
#include "generation/RunContext.h"

#include <QMap>
#include <QSet>

namespace {

// Who is seen twice in one line: the keys are a name and the line index.
struct OccupancyCheck {
    QString details;
    QSet<QString> normalKeys;
    QSet<QString> extraKeys;
    bool failed = false;
    bool extraFailed = false;

    // Returns true when the key was seen before in the same kind of line.
    bool seen(const QString& name, int line, bool extraLine)
    {
        const QString key = name + QLatin1Char('_') + QString::number(line);
        QSet<QString>& keys = extraLine ? extraKeys : normalKeys;
        if (keys.contains(key))
            return true;
        keys.insert(key);
        return false;
    }
};

// Used for rooms and for teachers; names decides which. A course missing from the map has an empty
// name and is passed over, so two courses without a room do not clash, and an empty map makes the
// check find nothing. A room used three times in one line is listed twice, but failedText is added
// once.
void checkCourseResource(RunContext& run, const QMap<int, QString>& names,
                         const QString& failedText, const QString& extraText)
{
    const GeneratorState& g = generatorState;
    OccupancyCheck check;
    for (int a = 0; a < g.model.size(); ++a) {
        const activity& act = g.model.activities.at(a);
        const QString name = names.value(act.id);
        const int line = g.activityLine[a];
        if (!act.isCourse || name.isEmpty() || line < 0)
            continue;
        const bool extraLine = line == g.conflictLine;
        // Added for each named course in the extra line, clash or not, so details can hold text
        // while both flags are still false.
        if (extraLine)
            check.details += QStringLiteral("BUG?! This should be impossible!\n");
        if (check.seen(name, line, extraLine)) {
            check.details += name + QLatin1Char('\n');
            (extraLine ? check.extraFailed : check.failed) = true;
        }
    }
    if (check.failed)
        run.checksText += failedText;
    if (check.extraFailed)
        run.checksText += extraText;
    if (!check.details.isEmpty())
        run.checksText += check.details + QStringLiteral("\n\n");
}

void checkStudents(RunContext& run)
{
    const GeneratorState& g = generatorState;
    OccupancyCheck check;
    for (int a = 0; a < g.model.size(); ++a) {
        const activity& act = g.model.activities.at(a);
        const int line = g.activityLine[a];
        if (act.isCourse || line < 0)
            continue;
        // Activities are compared by the student's joined name, not by their id, so two elections
        // of one student in the same line meet under one key.
        const QString name = run.maps.electionStudentName.value(act.id);
        const bool extraLine = line == g.conflictLine;
        if (!check.seen(name, line, extraLine))
            continue;
        // One conflict per student is accepted in the extra line, as the first sighting only
        // stores the key. From the second on the name is collected, and the check does not count
        // as failed.
        if (extraLine) {
            run.moreThanOneConflict.append(name + QLatin1Char('\n'));
        } else {
            check.details += name + QLatin1Char('\n');
            check.failed = true;
        }
    }
    if (check.failed)
        run.checksText += QStringLiteral("Students check FAILED.\n");
    if (!check.details.isEmpty())
        run.checksText += check.details + QStringLiteral("\n\n");
}

// False for an activity without a line as well as for one in the extra line.
bool inRegularLine(int a)
{
    const GeneratorState& g = generatorState;
    return g.activityLine[a] >= 0 && g.activityLine[a] != g.conflictLine;
}

void checkCourses(RunContext& run)
{
    const GeneratorState& g = generatorState;
    for (int a = 0; a < g.model.size(); ++a) {
        const activity& act = g.model.activities.at(a);
        const int course = g.activityCourse[a];
        // activityCourse holds the index of the course's own activity, so the same line table
        // gives the line in which the course takes place.
        if (inRegularLine(a) && course >= 0 && g.activityLine[course] != g.activityLine[a]) {
            run.checksText +=
                QStringLiteral("Students check FAILED! Student is not in the correct course: ") +
                run.maps.electionStudentName.value(act.id) + QStringLiteral(" in line ") +
                QString::number(g.activityLine[a] + run.lineOffset) + QStringLiteral(".\n");
        }
        // Only the extra line may hold a course outside the allowed list. Unlike the test above,
        // this one does not ask whether the activity has a line.
        if (course >= 0 && g.activityLine[a] != g.conflictLine &&
            !act.allowedCourses.contains(course))
            run.checksText += QStringLiteral("Course check FAILED!\n");
    }
}

void checkFixedLinesAndTwins(RunContext& run)
{
    const GeneratorState& g = generatorState;
    const GroupModel& m = g.model;
    for (int a = 0; a < m.size(); ++a) {
        const activity& act = m.activities.at(a);
        if (inRegularLine(a) && act.fixedLine >= 0 && g.activityLine[a] != act.fixedLine)
            run.checksText += QStringLiteral("Fixed line check FAILED!\n");
    }
    for (int a = 0; a < m.size(); ++a) {
        const int twin = m.activities.at(a).twin;
        // Every activity is visited, so two twins that name each other and share a line give two
        // messages.
        if (inRegularLine(a) && twin >= 0 && g.activityLine[twin] == g.activityLine[a])
            run.checksText += QStringLiteral("Twin check FAILED! Twin is at the same time!\n");
    }
    // An activity in course 4, whose twin course is 5, needs its own twin in course 5. Any other
    // course there is reported, with the student's name in front when the activity has one.
    for (int a = 0; a < m.size(); ++a) {
        const activity& act = m.activities.at(a);
        const int course = g.activityCourse[a];
        if (!inRegularLine(a) || course < 0 || act.twin < 0)
            continue;
        // A twin in the extra line sits in the extra line's course, so the
        // split is reported: the student does not attend both halves of one
        // course.
        if (m.activities.at(course).twin == g.activityCourse[act.twin])
            continue;
        if (act.student >= 0)
            run.checksText += m.students.at(act.student) + QLatin1Char(' ');
        run.checksText +=
            QStringLiteral("Twin check FAILED! Twin doesn't share the same course!\n");
    }
}

void checkNotTogether(RunContext& run)
{
    const GeneratorState& g = generatorState;
    const GroupModel& m = g.model;
    for (int a = 0; a < m.size(); ++a) {
        const activity& act = m.activities.at(a);
        const int line = g.activityLine[a];
        const int course = g.activityCourse[a];
        // The student index must be tested before it is used to pick the list below. Activities
        // without a line or course have nothing to share.
        if (act.student < 0 || line < 0 || course < 0)
            continue;
        for (const int other : m.studentsNotTogether.at(act.student)) {
            // Gives the activity that the other student has in this line, or a negative value when
            // there is none. The pair breaks the rule only if both activities are in the same
            // course; being in the same line is allowed.
            const int b = g.studentLine(other, line);
            if (b < 0 || g.activityCourse[b] != course)
                continue;
            const QString name = run.maps.electionStudentName.value(act.id);
            const QString shown = QString::number(line + run.lineOffset);
            // An index from nCourses on is not looked up in the name map and is shown with an
            // empty name.
            const QString courseName = course < g.nCourses
                                           ? run.maps.courseName.value(m.activities.at(course).id)
                                           : QString();
            run.checksText += QStringLiteral("Not together check FAILED! Student %1 and %2 have "
                                             "the same course %3 in line %4.\n")
                                  .arg(name, m.students.at(other), courseName, shown);
            run.checksText += name + QStringLiteral(" in line ") + shown + QStringLiteral(".\n");
            run.checksText +=
                m.students.at(other) + QLatin1Char(' ') + QString::number(line) + QLatin1Char('\n');
        }
    }
}

} // namespace

void checkGroupResult(RunContext& run)
{
    checkCourseResource(run, run.maps.courseRoom, QStringLiteral("Rooms check FAILED.\n"),
                        QStringLiteral("There are rooms with more than 1 conflict.\n"));
    checkCourseResource(run, run.maps.courseTeacher, QStringLiteral("Teachers check FAILED.\n"),
                        QStringLiteral("There are teachers with more than 1 conflict.\n"));
    checkStudents(run);
    checkCourses(run);
    checkFixedLinesAndTwins(run);
    checkNotTogether(run);
}
