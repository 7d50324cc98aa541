/*
 * Works out which same-line group numbers must change when a course gets a partner; storing them
 * is left to the caller.
 */
#include "mainwindow/editors/SameLineGroup.h"

#include <algorithm>

QList<CourseGroup> sameLineChanges(int ownId, int partnerId, const QList<CourseGroup>& stored)
{
    int ownGroup = -1;
    int largest = 0;
    for (const CourseGroup& course : stored) {
        if (course.courseId == ownId)
            ownGroup = course.group;
        largest = std::max(largest, course.group);
    }
    if (ownGroup != -1)
        return {{partnerId, ownGroup}};
    // Stored groups -1, 1 and 3 give both courses 4; with no group stored, both get 1.
    return {{ownId, largest + 1}, {partnerId, largest + 1}};
}
