#pragma once

#include "generation/activity.h"
#include "store/DatasetKeys.h"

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
QString table(int datasetId, const char* suffix);

// Runs the statement; a failure sets the error flag and appends the driver's
// text and the statement. A failed query yields no rows.
bool execReported(QSqlQuery& query, const QString& statement, QString* log, bool* error);

// Whether the current row's "hours" column, read as text, is in the list.
bool inHours(const QSqlQuery& query, const QStringList& hoursList);

using DatasetKeys::studentKey;
using DatasetKeys::subjectKey;
// The student key of the current row, from the three columns given.
QString studentKey(const QSqlQuery& query, const char* lastName, const char* firstName,
                   const char* birthday);

// Name to index, the first occurrence winning.
QHash<QString, int> indexOf(const QStringList& names);

// Reports every activity fixed in the same line as an earlier activity of
// the same teacher, room or student; a name list that is not loaded is not
// checked.
void reportTwiceFixed(const QList<activity>& activities, const QStringList& teachers,
                      const QStringList& rooms, const QStringList& students, QString* log,
                      bool* error);

} // namespace GenerationSql
