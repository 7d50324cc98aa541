#pragma once

#include <QString>

class QSqlError;

// The log entry of one failed SQL statement: "SQL-Error: " and the driver's
// text, a line break, the statement (labelled "SQL-Query: " or bare), and an
// empty line. The texts are translated in the given context.
QString sqlFailureEntry(const char* context, const QSqlError& error, const QString& statement,
                        bool labelStatement);
