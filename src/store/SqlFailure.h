#pragma once

#include <QString>

class QSqlError;

// The log entry of one failed SQL statement: "SQL-Error: " and the driver's
// text, a line break, the statement (labelled "SQL-Query: " or bare), and an
// empty line. The texts are translated in the given context. A failure that
// lost the connection says so before the empty line, and that a restart of
// Norvak connects again.
QString sqlFailureEntry(const char* context, const QSqlError& error, const QString& statement,
                        bool labelStatement);

// "SQL-Error: " and the driver's text, translated in the given context; a
// failure that lost the connection says so on a second line.
QString sqlErrorText(const char* context, const QSqlError& error);

// "The connection to the database was lost. Please restart Norvak to connect
// to it again.", translated in the given context.
QString connectionLostNote(const char* context);

// True when the error is the server's connection failing (gone away, lost,
// refused, killed) rather than the statement: no further statement can run.
bool isConnectionLost(const QSqlError& error);
