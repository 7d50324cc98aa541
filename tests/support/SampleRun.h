#pragma once

#include <QString>
#include <QStringList>

struct RunContext;

// A small dataset with two hours groups and a finished placement of both,
// for the tests of the report and of the export files. Its names hold
// quotes, commas, semicolons and non-ASCII letters; one course has no
// teacher, room and tag; one student sits in the extra line, one election
// stays unplaced. The expected export files of the tests were derived by hand
// from this placement.
namespace SampleRun {

constexpr int datasetId = 3;
QString yearName(); // 2024/25 "Süd"

// The dataset's rows in the database of the default connection.
void buildDataset();
// A run context as the generation run holds it for this dataset (all maps
// built, teachers, rooms and desired courses cared about), with both groups
// reported and their export rows gathered.
void runGroups(RunContext& run, QString* log);

// Generates the sample dataset's exports with only one format switched on
// (named by its folder, e.g. "Export-Orvo") into the export directory, then
// checks the log's "saved into" line (savedInto is its text before the
// folder) and compares the files with goldenRoot/formatFolder. Needs the
// database of the default connection.
void checkExport(const QString& goldenRoot, const QString& exportDirectory,
                 const QString& formatFolder, const QString& savedInto);

// The bytes of a file, or a failure note naming it.
QByteArray readFile(const QString& path);
// Compares every file of goldenRoot/formatFolder with the file written
// under the export directory; also fails when the folder holds other files.
void compareFolder(const QString& goldenRoot, const QString& exportDirectory,
                   const QString& formatFolder);

} // namespace SampleRun
