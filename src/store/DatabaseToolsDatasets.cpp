#include "store/DatabaseTools.h"

#include "seams/DialogRunner.h"
#include "seams/Progress.h"
#include "seams/SqlDialect.h"
#include "store/DatasetCreation.h"
#include "store/DatasetTables.h"
#include "store/SqlFailure.h"
#include "store/SqlTransaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

QString moveStatement(const QString& from, const QString& to)
{
    return QStringLiteral("RENAME TABLE ") + from + QStringLiteral(" TO ") + to +
           QStringLiteral("; ");
}

// On a server each DROP TABLE commits at once, so a deletion there first
// moves the tables aside, which an Abort can move back, and drops them only
// when the whole list has run.
QList<SqlStatement> deletionStatements(int datasetId)
{
    QList<SqlStatement> statements;
    for (const QString& suffix : DatasetTables::suffixes())
        statements.append({SqlDialect::ddlCommits()
                               ? moveStatement(DatasetTables::tableName(datasetId, suffix),
                                               DatasetTables::asideName(datasetId, suffix))
                               : DatasetTables::dropStatement(datasetId, suffix)});
    // The index row goes last, so an interrupted deletion leaves the dataset
    // listed and the user can delete it again.
    statements.append({QStringLiteral("DELETE FROM indexTableOfContent WHERE id =") +
                       QString::number(datasetId) + QStringLiteral("; ")});
    return statements;
}

// After the list: the tables moved aside are dropped, or moved back.
void finishMovedTables(int datasetId, bool completed)
{
    if (!SqlDialect::ddlCommits())
        return;
    QSqlQuery query;
    for (const QString& suffix : DatasetTables::suffixes()) {
        const QString aside = DatasetTables::asideName(datasetId, suffix);
        if (!SqlDialect::tableExists(aside))
            continue;
        query.exec(completed ? QStringLiteral("DROP TABLE ") + aside + QStringLiteral("; ")
                             : moveStatement(aside, DatasetTables::tableName(datasetId, suffix)));
    }
}

} // namespace

int DatabaseTools::createDataset(QString& log, bool* error)
{
    bool localError = false;
    bool* flag = error ? error : &localError;
    if (SqlDialect::ddlCommits())
        return DatasetCreation(log, flag, true).id();
    const int datasetId = DatasetCreation::nextId(log, flag);
    if (datasetId < 0)
        return -1;
    // An index row must never stand without its tables: the list is one
    // transaction, undone when the user aborts or a statement fails (a full
    // disk, say), which the log then shows.
    SqlTransaction transaction(log, flag);
    if (!transaction.isOpen())
        return -1;
    const QList<SqlStatement> statements =
        QList<SqlStatement>{DatasetCreation::indexRow(datasetId)} +
        DatasetCreation::tables(datasetId);
    bool failed = false;
    const bool completed = runStatements(statements, DatasetCreation::title(), log, &failed, true);
    if (!completed || failed) {
        *flag = *flag || failed;
        transaction.rollback();
        return -1;
    }
    return transaction.commit() ? datasetId : -1;
}

bool DatabaseTools::deleteDataset(int datasetId)
{
    const QMessageBox::StandardButton answer = Dialogs::warning(
        nullptr, tr("Delete Dataset"),
        tr("Please check that nobody currently use this dataset, because his work will fail if "
           "the dataset will be deleted.\nDo you want to delete dataset with ID=%1 now?")
            .arg(datasetId),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    const QList<SqlStatement> statements = deletionStatements(datasetId);
    QString log;
    // A failing DROP (a table already missing) does not keep the rest; only
    // an Abort undoes the deletion, so that no half-deleted dataset remains.
    SqlTransaction transaction(log, nullptr);
    if (transaction.isOpen()) {
        const bool completed =
            runStatements(statements, tr("Deleting Dataset..."), log, nullptr, false);
        if (completed)
            transaction.commit();
        else
            transaction.rollback();
        finishMovedTables(datasetId, completed);
    }
    if (!log.isEmpty())
        informationDefault(nullptr, tr("Norvak"), log);
    return true;
}

bool DatabaseTools::runStatements(const QList<SqlStatement>& statements, const QString& title,
                                  QString& log, bool* error, bool labelStatement,
                                  int* executedCount)
{
    const int count = int(statements.size());
    Progress progress(title, tr("Please wait..."), tr("Abort"), count);
    int executed = 0;
    bool ended = false;
    for (const SqlStatement& statement : statements) {
        if (progress.wasCanceled()) {
            ended = true;
            break;
        }
        QSqlQuery query;
        const bool succeeded = query.exec(statement.sql);
        ++executed;
        // Without a connection nothing further can run, reported or not.
        const bool lost = !succeeded && isConnectionLost(query.lastError());
        if (!succeeded && (statement.reportFailure || statement.required || lost) && error)
            *error = true;
        if (!succeeded && (statement.reportFailure || lost))
            log +=
                sqlFailureEntry("DatabaseTools", query.lastError(), statement.sql, labelStatement);
        ended = lost;
        if (lost || (!succeeded && statement.required))
            break;
        progress.setValue(executed);
    }
    progress.setValue(count);
    if (executedCount)
        *executedCount = executed;
    return !ended;
}
