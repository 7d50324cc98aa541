#pragma once

// The displacement search's own tables (see DisplacementSearch.h). They know
// nothing of the placement they serve: the group's state lives in
// GeneratorState, and each of the two sizes and resets only itself.

#include <QList>

#include <vector>

struct UndoEntry {
    int activity;
    int line;
    int course;
};

// Rows indexed by depth hold one entry per slot id of the group.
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

    // Sizes the tables for a group of that many activities and slot ids;
    // every result of an earlier call is gone.
    void allocate(int activityCount, int slotCount);
    // What a new placement run starts with.
    void resetRun();

    int countAt(int depth, int slot) const { return conflictCount[depth * slotCount + slot]; }
    const std::vector<int>& conflictsAt(int depth, int slot) const
    {
        return conflicts[depth * slotCount + slot];
    }
};

extern SearchState searchState;
