#pragma once

#include "generation/activity.h"

#include <QList>
#include <QString>
#include <QStringList>

// The closing checks of a loaded activity list: every constraint that no
// blocking can meet (course capacity, fixed lines beyond the group's lines,
// teachers, rooms and students fixed twice in a line or needed more often
// than there are lines) and the invariants of the list itself. They only
// report: messages go to the log, and each one sets the error flag.
void checkActivities(const QList<activity>& activities, const QStringList& students,
                     const QStringList& teachers, const QStringList& rooms, int maxLines,
                     bool careDesired, QString* log, bool* error);
