#pragma once

#include <QString>
#include <QStringList>

// The bench datasets (small, medium, large, features) as the tests load them.
namespace BenchDatasets {

QStringList names();
// The folder that holds them, empty when it is not there (NORVAK_BENCH_DIR
// names another one).
QString directory();
// Loads a dataset's SQL form into a new dataset of the default connection;
// -1 when the file cannot be read.
int loadSql(const QString& path);
// Loads a dataset's SQL form as the bench does: through the program's dataset
// creation and statement runner in one transaction, with the year name; -1
// (with the reason on standard error) on failure.
int load(const QString& path, const QString& yearName);
// Sets the year name of a dataset.
void setYearName(int id, const QString& yearName);

} // namespace BenchDatasets
