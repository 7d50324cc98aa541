#pragma once

#include <QString>

// The benchmark datasets beside the source tree (shared/bench): one
// "<name>.sql" file of INSERT statements per dataset, with "__ID__" for the
// dataset id, and a folder "<name>" of the dataset's Norvak csv files.
namespace BenchDatasets {

// The folder of the datasets for a source tree, or empty text when there is
// none.
QString directory(const QString& sourceDir);

// Creates a dataset with the year name and fills it from the file in one
// transaction; its id, or -1 (with the reason on standard error).
int load(const QString& path, const QString& yearName);

// Sets the year name of a dataset.
void setYearName(int id, const QString& yearName);

} // namespace BenchDatasets
