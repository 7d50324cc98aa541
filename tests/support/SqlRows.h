#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reading the database back in tests, every value as text.
namespace SqlRows {

// Every row of a query; fails the running test when the query fails.
QList<QStringList> query(const QString& select);
// The first value of every row of a query.
QStringList column(const QString& select);
// The names of the per-dataset tables ("table_..."), sorted.
QStringList datasetTables();
// Every row of the dataset's eight tables as "suffix: value|value|...", in
// table order and row order: a whole dataset in one comparable list.
QStringList dump(int datasetId);
// The stored CREATE text of a table, empty when there is none.
QString createText(const QString& table);

} // namespace SqlRows
