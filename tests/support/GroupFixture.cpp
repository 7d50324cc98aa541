/*
 * Fills generatorState by hand so that reporting and export code can read a group as if a search
 * had placed it. course() and election() build the activities, setGroup() resets the generator and
 * loads them unplaced, place() and placeInExtraLine() then fill lines and courses, and
 * finishGroup() gathers the results. All steps work on the one global state, so a second
 * setGroup() discards the first group.
 */
#include "support/GroupFixture.h"

#include "generation/GeneratorState.h"
#include "generation/RunContext.h"
#include "settings/AppSettings.h"
#include "support/GeneratorReset.h"

namespace GroupFixture {

activity course(int id, int minStudents, int maxStudents, int twin)
{
    activity a;
    a.isCourse = true;
    a.id = id;
    a.minStudents = minStudents;
    a.maxStudents = maxStudents;
    a.twin = twin;
    return a;
}

activity election(int id, int student, const QList<int>& allowedCourses, int desiredCourse,
                  int twin)
{
    activity a;
    a.id = id;
    a.student = student;
    a.allowedCourses = allowedCourses;
    a.desiredCourse = desiredCourse;
    a.twin = twin;
    return a;
}

void setGroup(const QList<activity>& activities, const QStringList& students, int lineCount,
              int maxSubjectConflicts)
{
    resetGenerator();
    GeneratorState& g = generatorState;
    g.model.activities = activities;
    g.model.students = students;
    g.nCourses = 0;
    for (const activity& a : activities)
        if (a.isCourse)
            ++g.nCourses;
    g.lineCount = lineCount;
    g.maxSubjectConflicts = maxSubjectConflicts;
    // With 8 courses, lineCount 5 and a positive conflict limit, the extra line is 4 and its
    // virtual course is 8, one past the last real course. Without a limit both are -1.
    g.conflictLine = maxSubjectConflicts > 0 ? lineCount - 1 : -1;
    g.conflictCourse = maxSubjectConflicts > 0 ? g.nCourses : -1;
    allocateGroupTables();
}

void place(int a, int line, int course)
{
    GeneratorState& g = generatorState;
    const bool isCourse = g.model.activities.at(a).isCourse;
    g.activityLine[a] = line;
    g.activityCourse[a] = isCourse ? a : course;
    // Nothing is taken back from an earlier course, so an election is placed once per setGroup()
    // and needs a real course index, not the default -1.
    if (!isCourse)
        ++g.studentsInCourse[course];
}

void placeInExtraLine(int a)
{
    place(a, generatorState.conflictLine, generatorState.conflictCourse);
}

void finishGroup(RunContext& run, const QString& hoursGroup)
{
    run.hoursGroup = hoursGroup;
    reportGroupResult(run);
    if (currentSettings->exportOrvo)
        gatherOrvoRows(run);
    if (currentSettings->exportKurs42)
        gatherKurs42LinePlanRows(run);
    const GeneratorState& g = generatorState;
    // The extra line takes no number of its own: 5 lines with it move the offset by 4.
    run.lineOffset += g.maxSubjectConflicts > 0 ? g.lineCount - 1 : g.lineCount;
}

} // namespace GroupFixture
