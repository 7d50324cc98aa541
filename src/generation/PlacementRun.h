#pragma once

#include <QString>

#include <functional>

struct RunContext;

// Places every activity of the prepared hours group in runs: each run starts
// from an empty placement, restarts when it made no progress for the restart
// time limit or met an impossible activity, and the third counted
// impossibility ends the group. Abort (noticed at the start of every step)
// sets run.cancelled. A group that ends unfinished is left with the best
// placement it reached (BestPlacement) and appends
// "Calculation incomplete.\n\n\n".
void placeHoursGroup(RunContext& run);

// Impossibilities met during the runs of one group.
struct ImpossibleSteps {
    int lastStep = 0; // 0: none yet
    int failures = 0;
};

// Logs an impossible activity at step k of n and counts it; true when it was
// the third counted one, which ends the group.
bool countImpossibility(ImpossibleSteps& steps, int k, int n, QString* log);

// Forces the activity of step k into the slot the search chose: positions
// 0..k become the kept activities, the activity, then the displaced ones (the
// displaced counted in the history and taken out). Returns the next step.
int forcePlacement(int k);

// The text naming an activity the runs could not place.
QString unplaceableListing(const RunContext& run, int a);

// Called at every step k of a run once the derived tables are up to date,
// before the search; tests compare them with a full rebuild. Empty removes it.
using StepObserver = std::function<void(int k)>;
void setStepObserver(StepObserver observer);
