#include "generation/GenerationReports.h"

#include "generation/GenerationRun.h"

// The report and the exports are not written yet; the run already calls them
// where they belong.

void reportGroupResult(RunContext&) {}

void gatherOrvoRows(RunContext&) {}

void gatherKurs42LinePlanRows(RunContext&) {}

void appendRunReport(RunContext&, double) {}

void writeExports(RunContext&) {}
