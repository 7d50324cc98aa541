#pragma once

#include "generation/activity.h"

#include <QList>
#include <QStringList>

struct RunContext;

// Puts a hand-built hours group into the generator's state as if its
// placement had just ended, so that the reports and export rows can be
// gathered from it without running the search.
namespace GroupFixture {

activity course(int id, int minStudents, int maxStudents, int twin = -1);
activity election(int id, int student, const QList<int>& allowedCourses, int desiredCourse = -1,
                  int twin = -1);

// Empties the placement: every activity unplaced, every course empty. The
// group has an extra line when maxSubjectConflicts > 0 (then lineCount
// counts it).
void setGroup(const QList<activity>& activities, const QStringList& students, int lineCount,
              int maxSubjectConflicts);
// Places activity a into the line and course; a course activity's course is
// itself. The extra line is line lineCount - 1 with the virtual course.
void place(int a, int line, int course = -1);
void placeInExtraLine(int a);

// What the run does with a finished group outside benchmark mode: report,
// Orvo and Kurs42 rows (as the switches say), then the next line offset.
void finishGroup(RunContext& run, const QString& hoursGroup);

} // namespace GroupFixture
