#pragma once

struct RunContext;

// Verifies the placement of the current hours group against the rules of a
// blocking and appends every failure to run.checksText (students with more
// than one election in the extra line go to run.moreThanOneConflict). Changes
// nothing of the placement and never sets the error flag.
void checkGroupResult(RunContext& run);
