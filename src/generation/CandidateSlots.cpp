#include "generation/CandidateSlots.h"

#include <algorithm>

QList<int> candidateSlots(const activity& item, int courseCount, int conflictCourse, int lineCount,
                          int maxLines)
{
    // Slot numbers grow with the course, then with the line: walking the
    // courses in ascending order keeps the result ascending.
    QList<int> courses;
    courses.reserve(item.allowedCourses.size() + 1);
    for (int course : item.allowedCourses) {
        if (course >= 0 && course < courseCount)
            courses.append(course);
    }
    std::sort(courses.begin(), courses.end());
    courses.erase(std::unique(courses.begin(), courses.end()), courses.end());
    if (conflictCourse >= 0 && !item.isCourse)
        courses.append(conflictCourse);

    // A real course never reaches the extra line for subject conflicts, also
    // when its own hours value allows more lines than the group.
    const int realLines = qMin(item.availableLines, maxLines);
    QList<int> result;
    result.reserve(courses.size() * lineCount);
    for (int course : courses) {
        const bool onConflictCourse = course == conflictCourse;
        for (int line = 0; line < lineCount; ++line) {
            if (item.fixedLine >= 0 && line != item.fixedLine)
                continue;
            if (!onConflictCourse && line >= realLines)
                continue;
            result.append(course * lineCount + line);
        }
    }
    return result;
}
