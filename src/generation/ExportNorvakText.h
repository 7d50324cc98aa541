#pragma once

#include "store/TextFile.h"

#include <QList>

struct RunContext;

// Each report section of the run as its own text file.
QList<TextFile> norvakTextFiles(const RunContext& run);
