#pragma once

#include <QList>

// A course and its same-line group (-1: none), as stored in sameStartingTime.
struct CourseGroup {
    int courseId = 0;
    int group = -1;
    bool operator==(const CourseGroup&) const = default;
};

// The group changes when the activated course is given a partner: a course
// without a group opens the next free group (one above the largest, the
// first being 1) with its partner, updated in that order; a course in a
// group takes the partner into it. The partner leaves whatever group it was
// in, and never pulls the activated course into its own.
QList<CourseGroup> sameLineChanges(int ownId, int partnerId, const QList<CourseGroup>& stored);
