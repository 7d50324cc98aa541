#pragma once

// The dimensions of one hours group that the line generator accepts; the
// preparation refuses a group beyond them before anything is placed.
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
