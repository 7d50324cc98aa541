/*
 * Reads the whole result of a SELECT into memory and decides whether a later step may use it
 * again. The values lie in one flat list, row after row, beside the field names. The run's write
 * counter is stored with them, and comparing it with the current counter tells whether the
 * database has been changed since.
 */
#include "mainwindow/ReadRows.h"

#include "mainwindow/RefreshContext.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

ReadRows ReadRows::select(RefreshContext& context, const QString& statement, bool logged)
{
    ReadRows rows;
    QSqlQuery query;
    rows.m_read =
        logged ? context.select(query, statement) : context.selectQuietly(query, statement);
    rows.m_writes = context.writes;
    const QSqlRecord record = query.record();
    // A failed statement has an empty record, so the column count is 0, nothing is stored and
    // count() returns 0 instead of dividing by zero.
    rows.m_columns = record.count();
    for (int field = 0; field < record.count(); ++field)
        rows.m_names << record.fieldName(field);
    // Names and subjects repeat from row to row; each text is kept once.
    QSet<QString> texts;
    while (query.next())
        for (int field = 0; field < rows.m_columns; ++field) {
            const QVariant value = query.value(field);
            if (value.typeId() != QMetaType::QString) {
                rows.m_values << value;
                continue;
            }
            const QString text = value.toString();
            auto kept = texts.constFind(text);
            if (kept == texts.cend())
                kept = texts.insert(text);
            // The copy shares its character data with the text in the set, so a name found in a
            // hundred rows takes the memory of one.
            rows.m_values << QVariant(*kept);
        }
    return rows;
}

ReadRows ReadRows::reuse(RefreshContext& context, const ReadRows& earlier, const QString& statement)
{
    // Rows from a failed read are not current either, so the statement is then tried again, this
    // time with logging.
    return earlier.current(context) ? earlier : select(context, statement, true);
}

QString ReadRows::studentsSelect(const RefreshContext& context)
{
    return QStringLiteral("SELECT id, lastName, firstName, birthday, sex FROM %1; ")
        .arg(context.table("students"));
}

QString ReadRows::electionsSelect(const RefreshContext& context)
{
    return QStringLiteral("SELECT id, lastName, firstName, birthday, subject, hours, tag, desire "
                          "FROM %1; ")
        .arg(context.table("elections"));
}

bool ReadRows::current(const RefreshContext& context) const
{
    return m_read && m_writes == context.writes;
}
