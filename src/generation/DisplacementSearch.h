#pragma once

// The randomised displacement search that places one activity, moving the
// activities in its way recursively and undoing every failed attempt.

#include <QList>

#include <vector>

struct UndoEntry {
    int activity;
    int line;
    int course;
};

// The search's own tables; sized per group by allocateSearchTables. Rows
// indexed by depth hold one entry per slot id of the group.
struct SearchState {
    int slotCount = 0;
    std::vector<int> slotOrder;              // [depth * slotCount + position]
    std::vector<int> conflictCount;          // [depth * slotCount + slot]; impossible = 6400
    std::vector<std::vector<int>> conflicts; // [depth * slotCount + slot]

    // Sized for the most entries one top-level placement can hold at once.
    std::vector<UndoEntry> undoLog;
    int undoCount = 0;

    bool swapPlaced = false;
    int swapCallCount = 0;
    bool impossibleFlag = false;
    int chosenLine = -1;
    int chosenCourse = -1;
    QList<int> lastDisplaced;

    int countAt(int depth, int slot) const { return conflictCount[depth * slotCount + slot]; }
    const std::vector<int>& conflictsAt(int depth, int slot) const
    {
        return conflicts[depth * slotCount + slot];
    }
};

extern SearchState searchState;

void allocateSearchTables(int activityCount, int slotCount);

// Exchanges every entry k with one drawn from k..n-1 (n draws, the last one
// of a single entry).
void shuffleSlots(int* entries, int n);

// Places the activity (already locked by the caller) at the given depth; see
// searchState.swapPlaced for the outcome.
void randomSwap(int activity, int depth);
