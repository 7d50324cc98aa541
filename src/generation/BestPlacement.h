#pragma once

#include <vector>

// The best placement an hours group has reached in this generation: the most
// positions of the placement order placed after a successful step, over all
// runs of the group. A forced placement takes placed activities out again and
// a restart empties the placement, so an unfinished group (Abort, the third
// impossibility) ends with this placement rather than with whatever state its
// last run was left in: a placement the search itself built, in which every
// placed election sits in a placed course of its own line. (Forced placements
// only reorder positions up to the best reached so far, so a new best covers
// every activity they took out, and the courses, which the order puts before
// all elections, are placed before any election is.)
//
// Reaching a new best costs nothing. The placement is copied only when it is
// about to change while it is still the best, that is before a forced
// placement or a restart, so a group placed without either never copies.
class BestPlacement {
public:
    // A successful step has left positions 0..placed-1 placed.
    void reached(int placed)
    {
        if (placed > m_placed) {
            m_placed = placed;
            m_live = true;
        }
    }

    // Called before the placement changes other than by a step; copies it
    // when it is the best one.
    void keep();

    // Puts the best placement back whole (order, lines and courses), every
    // later position unplaced, no activity locked, and the occupancy, course
    // sizes and extra line rebuilt from it.
    void restore();

private:
    int m_placed = 0;
    bool m_live = false; // the placement in generatorState is the best one
    std::vector<int> m_order;
    std::vector<int> m_line;
    std::vector<int> m_course;
};
