#pragma once

#include <vector>

// Judges the slot for the activity at the given depth: fills the slot's
// conflict list and count in searchState (0 free, 1..6399 the activities to
// move, 6400 impossible). The rules run in a fixed order and stop at the
// first that makes the slot impossible, so no later random draw happens.
void evaluateSlot(int activity, int slot, int depth);

// Adds one movable student of the course in that line to the list (the one
// displaced least often from there at depth 0, a random one deeper); false
// when no student there may move.
bool pickStudentToDisplace(int depth, int activity, int course, int line,
                           std::vector<int>& conflicts);
