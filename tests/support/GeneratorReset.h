#pragma once

// Puts the generator's group state and the search's tables back to what the
// program starts with, so that no test sees what an earlier one left. The
// random state stays: each test that depends on it sets its own. Every
// fixture that installs a group starts with it.
void resetGenerator();
