/*
 * Gives the steps of a refresh run one way to reach the database. Reads are set to forward only
 * and may log their failure, while changes raise the counter that ReadRows compares to detect
 * outdated rows.
 */
#include "mainwindow/RefreshContext.h"

#include "store/DatasetTables.h"
#include "store/SqlFailure.h"

#include <QSqlError>
#include <QSqlQuery>

// The dataset and the hidden subjects are held by reference, so both must outlive the context.
RefreshContext::RefreshContext(QWidget* window, int& currentDataset,
                               const QSet<QString>& hiddenSubjects)
    : window(window), currentDataset(currentDataset), hiddenSubjects(hiddenSubjects)
{
}

bool RefreshContext::select(QSqlQuery& query, const QString& statement)
{
    if (selectQuietly(query, statement))
        return true;
    log += sqlFailureEntry("QMainWindow", query.lastError(), statement, true);
    return false;
}

bool RefreshContext::selectQuietly(QSqlQuery& query, const QString& statement)
{
    // Every step reads its rows once, in order; the driver keeps none of them.
    query.setForwardOnly(true);
    return query.exec(statement);
}

bool RefreshContext::change(QSqlQuery& query, const QString& statement)
{
    // Counted before the statement runs, so even a failed change makes earlier rows count as
    // outdated.
    ++writes;
    return query.exec(statement);
}

QString RefreshContext::table(const char* suffix) const
{
    return DatasetTables::tableName(currentDataset, QLatin1String(suffix));
}
