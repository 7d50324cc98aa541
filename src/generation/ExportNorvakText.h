#pragma once

#include <QString>

struct RunContext;

// Writes each report section of the run as its own text file.
void writeNorvakTextExport(RunContext& run, const QString& folder);
