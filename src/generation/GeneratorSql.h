#pragma once

#include <QString>

class QSqlQuery;

// Executes one statement of the generation run on the query. A failure
// appends "SQL-Error: %1" and "SQL-Query: %1" to the log, sets the error
// flag and returns false; the query then yields no rows.
bool execLogged(QSqlQuery& query, const QString& statement, QString* log, bool* error);
