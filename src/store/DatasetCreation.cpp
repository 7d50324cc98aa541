#include "store/DatasetCreation.h"

#include "seams/Clock.h"
#include "store/DatasetTables.h"
#include "store/SqlFailure.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString quoted(const QString& text)
{
    return QStringLiteral("'") + DatabaseTools::escapeSql(text) + QStringLiteral("'");
}

// The lock is the server's, over all its databases: its name holds this
// database's (hashed, as a lock name has at most 64 characters).
QString lockName(int datasetId)
{
    return QStringLiteral("CONCAT('norvak_create_', MD5(DATABASE()), '_', %1)").arg(datasetId);
}

// True when the query ran and gave 1.
bool selectsOne(const QString& statement)
{
    QSqlQuery query;
    return query.exec(statement) && query.next() && query.value(0).toInt() == 1;
}

bool lock(int datasetId)
{
    return selectsOne(QStringLiteral("SELECT GET_LOCK(") + lockName(datasetId) +
                      QStringLiteral(", 0); "));
}

void unlock(int datasetId)
{
    QSqlQuery query;
    query.exec(QStringLiteral("SELECT RELEASE_LOCK(") + lockName(datasetId) +
               QStringLiteral("); "));
}

bool listed(int datasetId)
{
    return !selectsOne(QStringLiteral("SELECT COUNT(*) = 0 FROM indexTableOfContent WHERE id = ") +
                       QString::number(datasetId) + QStringLiteral("; "));
}

// Also the tables a deletion had moved aside: once the index row is gone,
// nothing moves them back.
void dropTables(int datasetId)
{
    QSqlQuery query;
    for (const QString& suffix : DatasetTables::suffixes())
        for (const QString& name : {DatasetTables::tableName(datasetId, suffix),
                                    DatasetTables::asideName(datasetId, suffix)})
            query.exec(QStringLiteral("DROP TABLE IF EXISTS ") + name + QStringLiteral("; "));
}

// The ids that own one of the eight tables of a dataset, or one a deletion
// that was cut off had moved aside, but no index row.
QSet<int> unlistedTableIds()
{
    QSet<int> ids;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                   "table_schema = DATABASE(); ")))
        return ids;
    const QRegularExpression name(QStringLiteral("^table_([0-9]+)_(") +
                                  DatasetTables::suffixes().join(QLatin1Char('|')) +
                                  QStringLiteral(")(_deleting)?$"));
    while (query.next()) {
        const QRegularExpressionMatch match = name.match(query.value(0).toString());
        bool converts = false;
        const int id = match.captured(1).toInt(&converts);
        if (match.hasMatch() && converts)
            ids.insert(id);
    }
    if (!query.exec(QStringLiteral("SELECT id FROM indexTableOfContent; ")))
        return {};
    while (query.next())
        ids.remove(query.value(0).toInt());
    return ids;
}

} // namespace

DatasetCreation::DatasetCreation(QString& log, bool* error, bool listNow)
{
    if (!reserveId(log, error))
        return;
    removeLeftovers();
    QList<SqlStatement> statements = tables(m_lockedId);
    // A table that is not made ends the run: no index row without it.
    for (SqlStatement& statement : statements)
        statement.required = statement.reportFailure;
    if (listNow)
        statements.append(indexRow(m_lockedId));
    bool failed = false;
    int executed = 0;
    const bool completed =
        DatabaseTools::runStatements(statements, title(), log, &failed, true, &executed);
    if (completed && !failed) {
        m_id = m_lockedId;
        return;
    }
    *error = *error || failed;
    // The id was free under the lock, so the tables are this creation's own.
    dropTables(m_lockedId);
}

DatasetCreation::~DatasetCreation()
{
    if (m_lockedId >= 0)
        unlock(m_lockedId);
}

bool DatasetCreation::reserveId(QString& log, bool* error)
{
    const int first = nextId(log, error);
    if (first < 0)
        return false;
    // Ids above the index's are taken by creations running now, one each.
    for (int id = first; id < first + maxRunningCreations; ++id) {
        if (!lock(id))
            continue;
        // Listed since the index was read, by a creation that has ended.
        if (!listed(id)) {
            m_lockedId = id;
            return true;
        }
        unlock(id);
    }
    *error = true;
    log += DatabaseTools::tr("No free dataset id was found.") + QStringLiteral("\n");
    return false;
}

void DatasetCreation::removeLeftovers()
{
    for (int id : unlistedTableIds()) {
        if (id == m_lockedId || !lock(id))
            continue;
        if (!listed(id))
            dropTables(id);
        unlock(id);
    }
}

bool DatasetCreation::list(QString& log)
{
    const SqlStatement row = indexRow(m_id);
    QSqlQuery query;
    if (query.exec(row.sql))
        return true;
    log += sqlFailureEntry("DatabaseTools", query.lastError(), row.sql, true);
    return false;
}

void DatasetCreation::discard()
{
    if (m_id >= 0)
        dropTables(m_id);
    m_id = -1;
}

int DatasetCreation::nextId(QString& log, bool* error)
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

SqlStatement DatasetCreation::indexRow(int datasetId)
{
    const QDateTime now = Clock::instance().now();
    return {QStringLiteral("INSERT INTO indexTableOfContent (id, importDate, importTime, "
                           "yearName, comment) VALUES (") +
                QString::number(datasetId) + QStringLiteral(", ") +
                quoted(now.date().toString(Qt::ISODate)) + QStringLiteral(", ") +
                quoted(now.time().toString(QStringLiteral("HH:mm:ss"))) + QStringLiteral(", ") +
                quoted(QString()) + QStringLiteral(", ") + quoted(QString()) +
                QStringLiteral("); "),
            true, true};
}

QList<SqlStatement> DatasetCreation::tables(int datasetId)
{
    QList<SqlStatement> statements;
    for (const QString& suffix : DatasetTables::suffixes()) {
        // A fresh id has no tables to drop; only stale ones of a deleted
        // dataset with the same id are removed here.
        statements.append({DatasetTables::dropStatement(datasetId, suffix), false});
        statements.append({DatasetTables::createStatement(datasetId, suffix)});
    }
    return statements;
}

QString DatasetCreation::title()
{
    return DatabaseTools::tr("Creating Timetable...");
}
