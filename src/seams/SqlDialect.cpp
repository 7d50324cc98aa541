#include "seams/SqlDialect.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The binary collation without padding: utf8mb4_bin would find 'Smith' and
// 'Smith ' equal.
const QString collation = QStringLiteral("utf8mb4_nopad_bin");

QString scalarText(const QString& statement)
{
    QSqlQuery query;
    if (!query.exec(statement))
        return QStringLiteral("unknown - ") + query.lastError().text();
    const QString value = query.next() ? query.value(0).toString() : QStringLiteral("unknown");
    query.finish();
    return value;
}

} // namespace

bool SqlDialect::isMariadb()
{
    return QSqlDatabase::database(QSqlDatabase::defaultConnection, false).driverName() ==
           QLatin1String("QMYSQL");
}

QStringList SqlDialect::sessionSetup()
{
    return {QStringLiteral("SET NAMES utf8mb4 COLLATE ") + collation + QStringLiteral("; "),
            QStringLiteral("SET SESSION collation_database = ") + collation + QStringLiteral("; "),
            // One exact list, not added to the server's own modes: a server
            // set up with EMPTY_STRING_IS_NULL or ANSI_QUOTES, say, would
            // otherwise change what the program's statements store. Strict
            // mode refuses a value that does not fit instead of cutting it.
            QStringLiteral("SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,"
                           "NO_ENGINE_SUBSTITUTION,NO_BACKSLASH_ESCAPES,NO_AUTO_VALUE_ON_ZERO'; ")};
}

QString SqlDialect::setUpSession(QSqlDatabase& db)
{
    QSqlQuery query(db);
    for (const QString& statement : sessionSetup())
        if (!query.exec(statement))
            return query.lastError().text();
    return QString();
}

QString SqlDialect::idColumn()
{
    return isMariadb() ? QStringLiteral("id INTEGER PRIMARY KEY AUTO_INCREMENT")
                       : QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT");
}

QString SqlDialect::textColumn(const QString& name, int declaredLength)
{
    if (isMariadb())
        return name + QStringLiteral(" LONGTEXT NOT NULL");
    return name + QStringLiteral(" VARCHAR(%1) NOT NULL").arg(declaredLength);
}

QString SqlDialect::integerColumn(const QString& name)
{
    // SQLite's integers have 64 bits.
    return name +
           (isMariadb() ? QStringLiteral(" BIGINT NOT NULL") : QStringLiteral(" INTEGER NOT NULL"));
}

QString SqlDialect::createTable(const QString& name, const QStringList& columns, bool ifNotExists)
{
    const QString head = ifNotExists ? QStringLiteral("CREATE TABLE IF NOT EXISTS ")
                                     : QStringLiteral("CREATE TABLE ");
    const QString options = isMariadb() ? QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 "
                                                         "COLLATE=") +
                                              collation
                                        : QString();
    return head + name + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(")") + options + QStringLiteral("; ");
}

bool SqlDialect::tableExists(const QString& name)
{
    // MariaDB's table names are case-sensitive on Linux, SQLite's are not.
    const Qt::CaseSensitivity sensitivity = isMariadb() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return QSqlDatabase::database().tables().contains(name, sensitivity);
}

QString SqlDialect::engineVersion()
{
    if (isMariadb())
        return QStringLiteral("MariaDB: ") + scalarText(QStringLiteral("SELECT VERSION(); "));
    return QStringLiteral("SQLite: ") + scalarText(QStringLiteral("SELECT sqlite_version(); "));
}

bool SqlDialect::ddlCommits()
{
    return isMariadb();
}

QString SqlDialect::reindexStatement()
{
    // InnoDB keeps its indexes balanced as it writes.
    return isMariadb() ? QString() : QStringLiteral("REINDEX;");
}

QString SqlDialect::vacuumStatement()
{
    // InnoDB reuses freed pages in every table's own file.
    return isMariadb() ? QString() : QStringLiteral("VACUUM;");
}
