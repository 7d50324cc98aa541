#pragma once

#include <QString>

struct ExportRows;

// Writes "students.csv" and "activities.csv" from the gathered Orvo rows.
void writeOrvoFiles(const QString& folder, const ExportRows& rows, QString& log, bool* error);
