#pragma once

#include "generation/activity.h"

#include <QList>

// The slots (course x lineCount + line, ascending) one activity may take.
// conflictCourse is -1 when subject conflicts are off; maxLines is the number
// of regular lines of the group, which no real course goes beyond.
QList<int> candidateSlots(const activity& item, int courseCount, int conflictCourse, int lineCount,
                          int maxLines);
