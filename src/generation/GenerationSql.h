#pragma once

#include "generation/activity.h"
#include "store/DatasetKeys.h"
#include "store/DatasetTables.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// Shared pieces of the generation model's loaders: queries that report their
// failure into the load log, and the keys by which rows of different tables
// are matched. The model's messages are translated as the dataset store's
// (DatabaseTools::tr).
namespace GenerationSql {

// Appends the message and a line break; the error flag is only ever set.
void report(QString* log, const QString& message);
void reportError(QString* log, bool* error, const QString& message);

// "table_<id>_<suffix>".
using PerDataset::table;

// Runs the statement; a failure sets the error flag and appends the driver's
// text and the statement. A failed query yields no rows.
bool execReported(QSqlQuery& query, const QString& statement, QString* log, bool* error);

// The position of the named column in the query's result, -1 when the query
// has none. Looked up once per query, so that the rows are read by position.
int columnIndex(const QSqlQuery& query, const char* name);

// The value at the position, read as text.
QString textAt(const QSqlQuery& query, int column);

// Whether the current row's hours column (at the position), read as text, is
// in the list.
bool inHours(const QSqlQuery& query, int hoursColumn, const QStringList& hoursList);

using DatasetKeys::studentKey;
using DatasetKeys::subjectKey;

// The positions of the three columns of a student key in a query's result.
struct StudentKeyColumns {
    StudentKeyColumns(const QSqlQuery& query, const char* lastName, const char* firstName,
                      const char* birthday);
    // The student key of the query's current row.
    QString keyOf(const QSqlQuery& query) const;

    int lastName;
    int firstName;
    int birthday;
};

// Name to index, the first occurrence winning.
QHash<QString, int> indexOf(const QStringList& names);

// Reports every activity fixed in the same line as an earlier activity of
// the same teacher, room or student; a name list that is not loaded is not
// checked.
void reportTwiceFixed(const QList<activity>& activities, const QStringList& teachers,
                      const QStringList& rooms, const QStringList& students, QString* log,
                      bool* error);

} // namespace GenerationSql
