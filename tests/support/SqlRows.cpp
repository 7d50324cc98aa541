/*
 * Runs SELECT statements on the default database connection and hands the results back as strings.
 * query() does the reading and the other functions build on it. Looking up tables differs between
 * MariaDB and SQLite, so those functions branch on the dialect.
 */
#include "support/SqlRows.h"

#include "seams/SqlDialect.h"
#include "support/DatabaseFixture.h"

#include "store/DatasetTables.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace SqlRows {

QList<QStringList> query(const QString& select)
{
    QSqlQuery query;
    if (!query.exec(select)) {
        // qFail only records the failure and carries on, so the empty result is returned
        // explicitly.
        QTest::qFail(qPrintable(query.lastError().text() + QStringLiteral(" in: ") + select),
                     __FILE__, __LINE__);
        return {};
    }
    QList<QStringList> rows;
    while (query.next()) {
        QStringList row;
        for (int column = 0; column < query.record().count(); ++column)
            row << query.value(column).toString();
        rows << row;
    }
    return rows;
}

QStringList column(const QString& select)
{
    QStringList values;
    for (const QStringList& row : query(select))
        values << row.value(0);
    return values;
}

QStringList datasetTables()
{
    // In LIKE a bare underscore matches any one character; escaped with '!' it stands for itself,
    // so table_1 matches but tables does not.
    if (SqlDialect::isMariadb())
        return column(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                     "table_schema = DATABASE() AND table_type = 'BASE TABLE' AND "
                                     "table_name LIKE 'table!_%' "
                                     "ESCAPE '!' ORDER BY table_name"));
    return column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                 "LIKE 'table!_%' ESCAPE '!' ORDER BY name"));
}

QStringList dump(int datasetId)
{
    QStringList lines;
    for (const QString& suffix : DatasetTables::suffixes()) {
        const QString table = DatasetTables::tableName(datasetId, suffix);
        // Ordering by id makes two dumps comparable line by line; the values 7, empty and a give
        // "suffix: 7||a".
        for (const QStringList& row :
             query(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)))
            lines << suffix + QStringLiteral(": ") + row.join(QLatin1Char('|'));
    }
    return lines;
}

QString createText(const QString& table)
{
    if (SqlDialect::isMariadb()) {
        // SHOW CREATE TABLE fails on a missing table, which query() would report as a test
        // failure. Its row holds the name first and the CREATE text second, hence
        // value(0).value(1).
        if (!SqlDialect::tableExists(table))
            return QString();
        return query(QStringLiteral("SHOW CREATE TABLE %1").arg(table)).value(0).value(1);
    }
    const QStringList texts =
        column(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '%1'")
                   .arg(table));
    return texts.value(0);
}

} // namespace SqlRows
