#include "generation/GeneratorSql.h"

#include "store/SqlFailure.h"

#include <QSqlError>
#include <QSqlQuery>

bool execLogged(QSqlQuery& query, const QString& statement, QString* log, bool* error)
{
    // Every result is read once, front to back; so the query need not keep
    // the rows it has read.
    query.setForwardOnly(true);
    if (query.exec(statement))
        return true;
    *error = true;
    log->append(sqlFailureEntry("QObject", query.lastError(), statement, true));
    return false;
}
