#pragma once

#include <QString>

// A dataset shaped the way Kurs42 plans an upper school year, so that its
// Kurs42 export carries everything the Kurs42 import can read back: two
// advanced lines first (5 hours, courses "-LK", kind "LK"), then the basic
// courses (3 hours, "-GK", kind "GK") with one subject on two lines, every
// election tagged with its course kind, and hours texts "5" and "3".
namespace Kurs42RoundTrip {

// 24 students; every course has 12 or 24 of them.
void buildDataset(int datasetId);
// Generates the dataset with only the Kurs42 export switched on and
// returns the folder the export files went to.
QString generateExport(int datasetId, const QString& exportDirectory);

} // namespace Kurs42RoundTrip
