#include "generation/SearchState.h"

#include "generation/GeneratorLimits.h"

SearchState searchState;

void SearchState::allocate(int activityCount, int slotIds)
{
    slotCount = slotIds;
    const int entries = GeneratorLimits::maxDepth * slotCount;
    slotOrder.assign(entries, 0);
    conflictCount.assign(entries, 0);
    conflicts.assign(entries, {});
    // Live entries of one top-level placement: at most one per call that has
    // placed its activity (calls are bounded by the budget of 2n) and one per
    // displaced activity of every live attempt (each a call of its own, or
    // still waiting in one of at most maxDepth attempts of at most n each).
    const int callLimit = 2 * activityCount;
    undoLog.assign(2 * callLimit + GeneratorLimits::maxDepth * (activityCount + 1), {});
    undoCount = 0;
    swapPlaced = false;
    swapCallCount = 0;
    lastDisplaced.clear();
    chosenLine = -1;
    chosenCourse = -1;
    impossibleFlag = false;
}

void SearchState::resetRun()
{
    impossibleFlag = false;
}
