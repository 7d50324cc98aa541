#include "mainwindow/RefreshContext.h"

#include "store/DatasetTables.h"
#include "store/SqlFailure.h"

#include <QSqlError>
#include <QSqlQuery>

RefreshContext::RefreshContext(QWidget* window, int& currentDataset,
                               const QSet<QString>& hiddenSubjects)
    : window(window), currentDataset(currentDataset), hiddenSubjects(hiddenSubjects)
{
}

bool RefreshContext::select(QSqlQuery& query, const QString& statement)
{
    if (query.exec(statement))
        return true;
    log += sqlFailureEntry("QMainWindow", query.lastError(), statement, true);
    return false;
}

QString RefreshContext::table(const char* suffix) const
{
    return DatasetTables::tableName(currentDataset, QLatin1String(suffix));
}
