#include "store/DatabaseTools.h"

#include "seams/Clock.h"
#include "seams/DialogRunner.h"
#include "seams/Progress.h"
#include "store/DatasetTables.h"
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
    statements.append({QStringLiteral("INSERT INTO indexTableOfContent (id, importDate, "
                                      "importTime, yearName, comment) VALUES (") +
                       QString::number(datasetId) + QStringLiteral(", ") +
                       quoted(now.date().toString(Qt::ISODate)) + QStringLiteral(", ") +
                       quoted(now.time().toString(QStringLiteral("HH:mm:ss"))) +
                       QStringLiteral(", ") + quoted(QString()) + QStringLiteral(", ") +
                       quoted(QString()) + QStringLiteral("); ")});
    for (const QString& suffix : DatasetTables::suffixes()) {
        // A fresh id has no tables to drop; only stale ones of a deleted
        // dataset with the same id are removed here.
        statements.append({dropStatement(datasetId, suffix), false});
        statements.append({DatasetTables::createStatement(datasetId, suffix)});
    }
    return statements;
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
    // An index row must never stand without its tables: the list is one
    // transaction, undone when the user aborts or a statement fails (a full
    // disk, say), which the log then shows.
    SqlTransaction transaction(log, flag);
    if (!transaction.isOpen())
        return -1;
    bool failed = false;
    const bool completed =
        runStatements(statements, tr("Creating Timetable..."), log, &failed, true);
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
    QList<SqlStatement> statements;
    for (const QString& suffix : DatasetTables::suffixes())
        statements.append({dropStatement(datasetId, suffix)});
    // The index row goes last, so an interrupted deletion leaves the dataset
    // listed and the user can delete it again.
    statements.append({QStringLiteral("DELETE FROM indexTableOfContent WHERE id =") +
                       QString::number(datasetId) + QStringLiteral("; ")});
    QString log;
    // A failing DROP (a table already missing) does not keep the rest; only
    // an Abort undoes the deletion, so that no half-deleted dataset remains.
    SqlTransaction transaction(log, nullptr);
    if (transaction.isOpen()) {
        if (runStatements(statements, tr("Deleting Dataset..."), log, nullptr, false))
            transaction.commit();
        else
            transaction.rollback();
    }
    if (!log.isEmpty())
        informationDefault(nullptr, tr("Norvak"), log);
    return true;
}

bool DatabaseTools::runStatements(const QList<SqlStatement>& statements, const QString& title,
                                  QString& log, bool* error, bool labelStatement)
{
    const int count = int(statements.size());
    Progress progress(title, tr("Please wait..."), tr("Abort"), count);
    int executed = 0;
    for (const SqlStatement& statement : statements) {
        if (progress.wasCanceled()) {
            progress.setValue(count);
            return false;
        }
        QSqlQuery query;
        if (!query.exec(statement.sql) && statement.reportFailure) {
            if (error)
                *error = true;
            log +=
                sqlFailureEntry("DatabaseTools", query.lastError(), statement.sql, labelStatement);
        }
        progress.setValue(++executed);
    }
    progress.setValue(count);
    return true;
}
