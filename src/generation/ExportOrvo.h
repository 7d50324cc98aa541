#pragma once

#include "store/TextFile.h"

#include <QList>

struct ExportRows;

// "students.csv" and "activities.csv" from the gathered Orvo rows.
QList<TextFile> orvoFiles(const ExportRows& rows);
