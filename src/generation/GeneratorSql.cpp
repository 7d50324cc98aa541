#include "generation/GeneratorSql.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

bool execLogged(QSqlQuery& query, const QString& statement, QString* log, bool* error)
{
    if (query.exec(statement))
        return true;
    *error = true;
    log->append(
        QCoreApplication::translate("QObject", "SQL-Error: %1").arg(query.lastError().text()) +
        QLatin1Char('\n'));
    log->append(QCoreApplication::translate("QObject", "SQL-Query: %1").arg(statement) +
                QStringLiteral("\n\n"));
    return false;
}
