#pragma once

#include <QString>

// The benchmark datasets of the project (small, medium, large, features),
// each as "<name>.sql" and as a directory "<name>" of Norvak csv files.

// The directory that holds them ($NORVAK_BENCH_DIR, else beside the source
// tree); empty when they are not there.
QString benchDirectory();

// Loads a dataset's SQL form into a new dataset of the default connection and
// returns its id; -1 when the file cannot be read.
int loadBenchSql(const QString& path);
