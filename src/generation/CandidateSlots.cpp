#include "generation/CandidateSlots.h"

#include <QVarLengthArray>

#include <algorithm>

QList<int> candidateSlots(const activity& item, int courseCount, int conflictCourse, int lineCount,
                          int maxLines)
{
    // Slot numbers grow with the course, then with the line: walking the
    // courses in ascending order keeps the result ascending.
    QVarLengthArray<int, 64> courses;
    for (int course : item.allowedCourses) {
        if (course >= 0 && course < courseCount)
            courses.append(course);
    }
    std::sort(courses.begin(), courses.end());
    courses.erase(std::unique(courses.begin(), courses.end()), courses.end());

    // A real course never reaches the extra line for subject conflicts, also
    // when its own hours value allows more lines than the group. A fixed
    // line narrows the lines to that one.
    const int realLines = qMin(item.availableLines, maxLines);
    const int firstLine = item.fixedLine >= 0 ? item.fixedLine : 0;
    const int lineEnd = item.fixedLine >= 0 ? qMin(item.fixedLine + 1, lineCount) : lineCount;
    const int realEnd = qMin(lineEnd, realLines);
    const bool onConflictCourse = conflictCourse >= 0 && !item.isCourse;

    const qsizetype realSlots = courses.size() * qMax(0, realEnd - firstLine);
    const qsizetype conflictSlots = onConflictCourse ? qMax(0, lineEnd - firstLine) : 0;
    // Sized at construction, the list holds no spare room: a model keeps
    // thousands of them.
    QList<int> result(realSlots + conflictSlots);
    int* slot = result.data();
    for (int course : courses) {
        for (int line = firstLine; line < realEnd; ++line)
            *slot++ = course * lineCount + line;
    }
    for (int line = firstLine; onConflictCourse && line < lineEnd; ++line)
        *slot++ = conflictCourse * lineCount + line;
    return result;
}
