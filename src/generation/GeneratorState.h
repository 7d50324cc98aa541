#pragma once

// The working state of the line generator for the hours group being
// generated. One global instance, `generatorState`, serves one generation at
// a time on the GUI thread.
//
// Who writes what:
//  - prepareHoursGroup (HoursGroupPreparation.h) loads `model` from the run's
//    GenerationData, sets the per-group values and the placement order and
//    sizes every table for the group (allocateGroupTables);
//  - placeHoursGroup (PlacementRun.h) resets the placement per run, brings
//    the derived tables up to date before every step and keeps the
//    displacement history;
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

#include "generation/GeneratorLimits.h"
#include "generation/SearchState.h"
#include "generation/activity.h"

#include <QList>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class GenerationData;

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

    // Derived from the placement like the occupancy, so that no rule has to
    // scan every activity or every elective of a course:
    std::vector<int> coursesInLine; // per line: the course activities placed in it
    // Per course, a bit per entry of its model.courseElectives list: set while
    // that student activity sits in the course. Course c's bits start at word
    // memberWordOffset[c]; electivePosition[allowedOffset[a] + i] is the
    // entry of student activity a in the electives of its i-th allowed
    // course (-1 none).
    std::vector<quint64> memberWords;
    std::vector<int> memberWordOffset; // nCourses + 1 entries
    std::vector<int> allowedOffset;    // n + 1 entries
    std::vector<int> electivePosition;
    // A bit per activity: a placed student activity that desires a course and
    // sits in another one (a course conflict); their number beside.
    std::vector<quint64> courseConflictWords;
    int courseConflictCount = 0;
    // What the last forced placement changed by writing lines and courses
    // directly: the activity and the line and course it had before. The next
    // step applies these to the derived tables.
    std::vector<UndoEntry> forcedChanges;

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
    // The entry of student activity a in the electives of course c, -1 none.
    int electiveEntry(int a, int c) const;
    bool isCourseConflict(int a) const;

    // Sizes every table for the group now in `model` with the per-group
    // values already set (lineCount, nCourses); entries start as after
    // resetRun, the placement order as the model's order.
    void allocateGroup();
    // What a new placement run starts with: nothing placed, nothing locked,
    // no displacement remembered.
    void resetRun();
    // Every table derived from the placement, as the placement of positions
    // 0..k-1 of activityOrder gives it; locks of positions 0..k cleared.
    void rebuildDerived(int k);
    // Brings the derived tables up to date for step k after the search's own
    // moves (which kept them so) and a forced placement (which did not).
    void syncDerived(int k);
    // The changes a move makes to the derived tables; activityLine and
    // activityCourse are already the new values.
    void applyMove(int a, int oldLine, int newLine, int oldCourse, int newCourse);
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
// Resets the placement and the search for a new run.
void resetRunState();
// The full rebuild of every derived table before step k.
void rebuildOccupancy(int k);
// The same result as rebuildOccupancy(k) at a cost in proportion to what
// changed since the step before (and to the students, in a group with the
// extra line); the run loop's way.
void syncOccupancy(int k);
void recordDisplacement(int x);

// Internal consistency check of the generator: ends the program when violated.
[[noreturn]] void generatorCheckFailed(const char* condition, const char* file, int line);
#define GENERATOR_CHECK(condition)                                                                 \
    ((condition) ? void(0) : generatorCheckFailed(#condition, __FILE__, __LINE__))
