#include "store/SqlFailure.h"

#include <QCoreApplication>
#include <QSqlError>

QString sqlFailureEntry(const char* context, const QSqlError& error, const QString& statement,
                        bool labelStatement)
{
    // text() carries SQLite's own message next to the driver's.
    const QString statementLine =
        labelStatement ? QCoreApplication::translate(context, "SQL-Query: %1").arg(statement)
                       : statement;
    return QCoreApplication::translate(context, "SQL-Error: %1").arg(error.text()) +
           QStringLiteral("\n") + statementLine + QStringLiteral("\n\n");
}
