#pragma once

// The working state of the line generator for the hours group being
// generated. One global instance, `generatorState`, serves one generation at
// a time on the GUI thread.
//
// Who writes what:
//  - prepareHoursGroup (HoursGroupPreparation.h) loads `model` from the run's
//    GenerationData, sets the per-group values and the placement order and
//    sizes every table for the group (allocateGroupTables);
//  - placeHoursGroup (PlacementRun.h) resets and rebuilds the placement per
//    run and step and keeps the displacement history;
//  - the displacement search (DisplacementSearch.h, SlotEvaluation.h) changes
//    placements only through moveActivity.
// After the last run of a group the placement stays as the group ends it, so
// the result checks, the reports and the export rows read it from here:
// `activityLine`, `activityCourse`, `studentsInCourse`, `lineCount`,
// `conflictLine`, `conflictCourse`, `maxSubjectConflicts`, `nCourses` and the
// group's `model` (the activity list and the name lists of the group, the same
// content as currentGenerationData's accessors give).
//
// Conventions: activities are indices into model.activities (course
// activities first, 0..nCourses-1); a course is the index of its course
// activity, `conflictCourse` (= nCourses) is the virtual course of the extra
// line; a slot id is course * lineCount + line; -1 means none everywhere.
// Every table is sized for the group, not for the generator limits, so only
// entries inside the group's counts exist.

#include "generation/activity.h"

#include <QList>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class GenerationData;

namespace GeneratorLimits {
constexpr int lines = 22; // the extra line included
constexpr int courses = 128;
constexpr int teachers = 128;
constexpr int rooms = 128;
constexpr int students = 768;
constexpr int activities = 6400;
// The conflict count of a slot that no displacement can make free.
constexpr int impossible = 6400;
// Displacements the weights remember, per run.
constexpr int displacementRecords = 18022400;
// Depths 0..maxDepth-1 of the displacement search.
constexpr int maxDepth = 10;
} // namespace GeneratorLimits

// The generation model of the group as the generator reads it: shared copies
// of currentGenerationData's lists taken once after loading, so that the hot
// loops index plain lists and tests can hand-build a group.
struct GroupModel {
    QList<activity> activities;
    QStringList teachers;
    QStringList rooms;
    QStringList students;
    QList<QList<int>> courseElectives;
    QList<QList<int>> sameLineMates;
    QList<QList<int>> studentsNotTogether;

    void load(const GenerationData& data);
    int size() const { return int(activities.size()); }
};

struct GeneratorState {
    GroupModel model;

    // --- Per-group values (set by the preparation) --------------------------
    int lineCount = -1;
    int maxSubjectConflicts = 0;
    int maxCourseConflicts = 0;
    int conflictLine = -1;
    int conflictCourse = -1;
    int nCourses = 0;
    int callLimit = 0;
    std::vector<char> isFixed;
    std::array<int, GeneratorLimits::lines> maxCoursesInLine{}; // <= 0: no limit
    std::vector<int> sortKey;

    // --- Placement order (carries over from run to run of a group) ----------
    std::vector<int> activityOrder;
    std::vector<int> orderPosition;

    // --- Placement (reset at every run start) --------------------------------
    std::vector<int> activityLine;
    std::vector<int> activityCourse;
    std::vector<int> teacherLines;     // [teacher * lineCount + line]
    std::vector<int> roomLines;        // [room * lineCount + line]
    std::vector<int> studentLines;     // [student * lineCount + line]
    std::vector<int> studentsInCourse; // per course, conflictCourse included
    QList<int> extraLineActivities;
    std::vector<char> locked;

    // --- Displacement history (reset at every run start) ---------------------
    // A displacement weight per (activity, slot) pair, kept only for the
    // slots an activity can take: weight of (a, s) is
    // displacementWeights[weightOffset[a] + index of s in a's candidate slots].
    // Every weight read or written concerns the activity's current slot, which
    // is always one of its candidates.
    std::vector<int> weightOffset; // n + 1 entries
    std::vector<int> displacementWeights;
    // Ring of the recorded displacements (weight indices, -1 empty); grows up
    // to GeneratorLimits::displacementRecords, then wraps.
    std::vector<int> displacementRing;
    int displacementRingPos = 0;

    int& teacherLine(int teacher, int line) { return teacherLines[teacher * lineCount + line]; }
    int& roomLine(int room, int line) { return roomLines[room * lineCount + line]; }
    int& studentLine(int student, int line) { return studentLines[student * lineCount + line]; }
    int teacherLine(int teacher, int line) const
    {
        return teacherLines[teacher * lineCount + line];
    }
    int roomLine(int room, int line) const { return roomLines[room * lineCount + line]; }
    int studentLine(int student, int line) const
    {
        return studentLines[student * lineCount + line];
    }

    // Slot ids of the group: (nCourses + 1) * lineCount, the conflict course
    // included.
    int slotCount() const { return (nCourses + 1) * lineCount; }
    int slotOf(int course, int line) const { return course * lineCount + line; }
    bool isBlocker(int a) const { return isFixed[a] || locked[a]; }
    bool isPlaced(int a) const { return activityLine[a] >= 0; }
    // Where the weight of activity a in its current slot is kept.
    int currentWeightIndex(int a) const;
    int currentWeight(int a) const { return displacementWeights[currentWeightIndex(a)]; }
};

extern GeneratorState generatorState;

// State of the random source; set from the seed text by the run.
extern quint32 randomState;

// Sizes every table of the state and of the search for the group now in
// generatorState.model with the per-group values already set (lineCount,
// nCourses); entries start as after resetRunState.
void allocateGroupTables();

// The one way the search changes a placement; both new values -1 take the
// activity out.
void moveActivity(int a, int oldLine, int newLine, int oldCourse, int newCourse);

// xorshift32 (13, 17, 5) on randomState; returns 0..n-1, n >= 1.
int random(int n);

void debugPrintActivities(int count);
void resetRunState();
void rebuildOccupancy(int k);
void recordDisplacement(int x);

// Internal consistency check of the generator: ends the program when violated.
[[noreturn]] void generatorCheckFailed(const char* condition, const char* file, int line);
#define GENERATOR_CHECK(condition)                                                                 \
    ((condition) ? void(0) : generatorCheckFailed(#condition, __FILE__, __LINE__))
