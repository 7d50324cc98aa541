#pragma once

#include <QString>

struct RunContext;

// Reads the limits of the hours group, loads it into the run's model, checks
// it against the generator limits and same-starting-time clashes and sets up
// its placement order. Failures append their messages and set run.error.
void prepareHoursGroup(RunContext& run, const QString& groupValue);

// The steps after loading, on the group now in generatorState.model with the
// values of its limits row already set: the checks (false when the group
// exceeds the students or activities the tables may hold, so nothing may be
// ordered), then, after the maximum of courses per line is read, the tables
// and the placement order.
bool checkLoadedGroup(RunContext& run);
void orderLoadedGroup(RunContext& run);

// The ordering of the placement: a larger key is placed earlier.
bool compareActivityPriority(int a, int b);
