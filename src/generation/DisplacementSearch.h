#pragma once

// The randomised displacement search that places one activity, moving the
// activities in its way recursively and undoing every failed attempt. Its
// tables are in searchState (SearchState.h).

// Exchanges every entry k with one drawn from k..n-1 (n draws, the last one
// of a single entry).
void shuffleSlots(int* entries, int n);

// Places the activity (already locked by the caller) at the given depth; see
// searchState.swapPlaced for the outcome.
void randomSwap(int activity, int depth);

// A top-level placement as the run loop starts it: the activity locked, the
// undo log and the call count emptied, then randomSwap at depth 0.
void placeAtTopLevel(int activity);
