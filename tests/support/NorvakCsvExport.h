#pragma once

#include <QString>

// Writes a dataset of the default connection as the seven files of the
// Norvak csv export (byte-order mark, LF, "," and quoted texts; teacher and
// tag of Courses.csv quoted like the other texts), for round trips through
// the own csv import.
namespace NorvakCsvExport
{

void write(int datasetId, const QString& directory);

} // namespace NorvakCsvExport
