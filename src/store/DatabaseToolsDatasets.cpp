#include "store/DatabaseTools.h"

#include "app/Clock.h"
#include "app/DialogRunner.h"
#include "app/Progress.h"
#include "store/DatasetTables.h"
#include "store/SqlDialect.h"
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
    const bool completed = DatabaseTools::runStatements(statements.mid(0, 1),
                                                        datasetCreationTitle(), log, &failed, true);
    if (!completed || failed) {
        *flag = *flag || failed;
        return -1;
    }
    if (DatabaseTools::runStatements(statements.mid(1), datasetCreationTitle(), log, &failed,
                                     true) &&
        !failed)
        return datasetId;
    *flag = *flag || failed;
    DatabaseTools::removeDataset(datasetId, log);
    return -1;
}

// The server has committed each DROP TABLE that ran; a dataset with only
// some of its tables would be worse than none.
void completeDeletion(int datasetId, QString& log)
{
    DatabaseTools::removeDataset(datasetId, log);
    log += DatabaseTools::tr("The dataset was already partly deleted on the server, which cannot "
                             "be undone, so its deletion was completed.") +
           QStringLiteral("\n");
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
        else if (SqlDialect::ddlCommits() && !SqlDialect::tableExists(DatasetTables::tableName(
                                                 datasetId, DatasetTables::suffixes().first())))
            completeDeletion(datasetId, log);
        else
            transaction.rollback();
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
        const bool succeeded = query.exec(statement.sql);
        if (!succeeded && statement.reportFailure) {
            if (error)
                *error = true;
            log +=
                sqlFailureEntry("DatabaseTools", query.lastError(), statement.sql, labelStatement);
        }
        if (!succeeded && statement.required) {
            if (error)
                *error = true;
            break;
        }
        progress.setValue(++executed);
    }
    progress.setValue(count);
    return true;
}
