#include "generation/GeneratorSql.h"

#include "store/SqlFailure.h"

#include <QSqlError>
#include <QSqlQuery>

bool execLogged(QSqlQuery& query, const QString& statement, QString* log, bool* error)
{
    if (query.exec(statement))
        return true;
    *error = true;
    log->append(sqlFailureEntry("QObject", query.lastError(), statement, true));
    return false;
}
