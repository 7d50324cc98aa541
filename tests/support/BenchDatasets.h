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

} // namespace BenchDatasets
