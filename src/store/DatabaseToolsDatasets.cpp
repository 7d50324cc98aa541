#include "store/DatabaseTools.h"

#include "seams/Clock.h"
#include "seams/DialogRunner.h"
#include "seams/Progress.h"
#include "store/DatasetTables.h"
#include "seams/SqlDialect.h"
#include "store/SqlFailure.h"
#include "store/SqlTransaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

QString quoted(const QString& text)
{
    return QStringLiteral("'") + DatabaseTools::escapeSql(text) + QStringLiteral("'");
}

QString dropStatement(int datasetId, const QString& suffix)
{
    return QStringLiteral("DROP TABLE ") + DatasetTables::tableName(datasetId, suffix) +
           QStringLiteral("; ");
}

// The largest id of the dataset index plus one, or -1 when the index cannot
// be read: handing out 1 then would drop the tables of an existing dataset.
int nextDatasetId(QString& log, bool* error)
{
    const QString select = QStringLiteral("SELECT id FROM indexTableOfContent; ");
    QSqlQuery query;
    if (!query.exec(select)) {
        *error = true;
        log += sqlFailureEntry("DatabaseTools", query.lastError(), select, true);
        return -1;
    }
    int maximum = 0;
    while (query.next()) {
        bool converts = false;
        const int id = query.value(0).toInt(&converts);
        if (converts) {
            maximum = std::max(maximum, id);
        } else {
            *error = true;
            log += DatabaseTools::tr("Unknown id %1").arg(query.value(0).toString()) +
                   QStringLiteral("\n");
        }
    }
    return maximum + 1;
}

QList<SqlStatement> creationStatements(int datasetId)
{
    const QDateTime now = Clock::instance().now();
    QList<SqlStatement> statements;
    // The index row claims the id. When another program instance on the same
    // server took it a moment ago, nothing more runs: the DROP statements
    // below would remove that instance's new tables.
    statements.append({QStringLiteral("INSERT INTO indexTableOfContent (id, importDate, "
                                      "importTime, yearName, comment) VALUES (") +
                           QString::number(datasetId) + QStringLiteral(", ") +
                           quoted(now.date().toString(Qt::ISODate)) + QStringLiteral(", ") +
                           quoted(now.time().toString(QStringLiteral("HH:mm:ss"))) +
                           QStringLiteral(", ") + quoted(QString()) + QStringLiteral(", ") +
                           quoted(QString()) + QStringLiteral("); "),
                       true, true});
    for (const QString& suffix : DatasetTables::suffixes()) {
        // A fresh id has no tables to drop; only stale ones of a deleted
        // dataset with the same id are removed here.
        statements.append({dropStatement(datasetId, suffix), false});
        statements.append({DatasetTables::createStatement(datasetId, suffix)});
    }
    return statements;
}

QString datasetCreationTitle()
{
    return DatabaseTools::tr("Creating Timetable...");
}

// Where each CREATE TABLE commits, the creation cannot be one transaction:
// what it made is removed again when it fails or is aborted. Nothing is
// removed when the index row itself failed, as the id is then another's.
int createOnServer(int datasetId, const QList<SqlStatement>& statements, QString& log, bool* flag)
{
    bool failed = false;
    int executed = 0;
    const bool completed = DatabaseTools::runStatements(statements, datasetCreationTitle(), log,
                                                        &failed, true, &executed);
    if (completed && !failed)
        return datasetId;
    *flag = *flag || failed;
    const bool indexRowWritten = executed > 1 || (executed == 1 && !failed);
    if (indexRowWritten)
        DatabaseTools::removeDataset(datasetId, log);
    return -1;
}

// On a server each DROP TABLE commits at once, so a deletion there first
// moves the tables aside, which an Abort can move back, and drops them only
// when the whole list has run.
QString asideName(int datasetId, const QString& suffix)
{
    return DatasetTables::tableName(datasetId, suffix) + QStringLiteral("_deleting");
}

QString moveStatement(const QString& from, const QString& to)
{
    return QStringLiteral("RENAME TABLE ") + from + QStringLiteral(" TO ") + to +
           QStringLiteral("; ");
}

QList<SqlStatement> deletionStatements(int datasetId)
{
    QList<SqlStatement> statements;
    for (const QString& suffix : DatasetTables::suffixes())
        statements.append({SqlDialect::ddlCommits()
                               ? moveStatement(DatasetTables::tableName(datasetId, suffix),
                                               asideName(datasetId, suffix))
                               : dropStatement(datasetId, suffix)});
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
        const QString aside = asideName(datasetId, suffix);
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
    const int datasetId = nextDatasetId(log, flag);
    if (datasetId < 0)
        return -1;
    const QList<SqlStatement> statements = creationStatements(datasetId);
    if (SqlDialect::ddlCommits())
        return createOnServer(datasetId, statements, log, flag);
    // An index row must never stand without its tables: the list is one
    // transaction, undone when the user aborts or a statement fails (a full
    // disk, say), which the log then shows.
    SqlTransaction transaction(log, flag);
    if (!transaction.isOpen())
        return -1;
    bool failed = false;
    const bool completed = runStatements(statements, datasetCreationTitle(), log, &failed, true);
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

void DatabaseTools::removeDataset(int datasetId, QString& log)
{
    QSqlQuery query;
    for (const QString& suffix : DatasetTables::suffixes())
        query.exec(QStringLiteral("DROP TABLE IF EXISTS ") +
                   DatasetTables::tableName(datasetId, suffix) + QStringLiteral("; "));
    const QString unlist = QStringLiteral("DELETE FROM indexTableOfContent WHERE id = ") +
                           QString::number(datasetId) + QStringLiteral("; ");
    if (!query.exec(unlist))
        log += sqlFailureEntry("DatabaseTools", query.lastError(), unlist, true);
}

bool DatabaseTools::runStatements(const QList<SqlStatement>& statements, const QString& title,
                                  QString& log, bool* error, bool labelStatement,
                                  int* executedCount)
{
    const int count = int(statements.size());
    Progress progress(title, tr("Please wait..."), tr("Abort"), count);
    int executed = 0;
    bool aborted = false;
    for (const SqlStatement& statement : statements) {
        if (progress.wasCanceled()) {
            aborted = true;
            break;
        }
        QSqlQuery query;
        const bool succeeded = query.exec(statement.sql);
        ++executed;
        if (!succeeded && (statement.reportFailure || statement.required) && error)
            *error = true;
        if (!succeeded && statement.reportFailure)
            log +=
                sqlFailureEntry("DatabaseTools", query.lastError(), statement.sql, labelStatement);
        if (!succeeded && statement.required)
            break;
        progress.setValue(executed);
    }
    progress.setValue(count);
    if (executedCount)
        *executedCount = executed;
    return !aborted;
}
