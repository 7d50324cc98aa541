/*
 * Builds the SQL that edits one row of a dataset, runs it, and handles the prompts and error
 * messages around it. The builders quote and escape text values, but take table names, column
 * names and conditions as finished SQL. An edit reads the old values, asks the user, and hands its
 * statements to run(), which puts them in one transaction. Failures on the way gather in a log
 * owned by the object, and finish() shows it, so that call belongs at the end.
 */
#include "store/RecordEdit.h"

#include "seams/DialogRunner.h"
#include "store/DatasetTables.h"
#include "store/SqlFailure.h"
#include "store/SqlTransaction.h"
#include "store/StorableText.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Every row of a query as its values joined by blanks; false when it fails.
bool readRows(const QString& select, QStringList& rows, QString& log)
{
    QSqlQuery query;
    if (!query.exec(select)) {
        log += sqlFailureEntry("QObject", query.lastError(), select, true);
        return false;
    }
    while (query.next()) {
        QStringList values;
        for (int column = 0; column < query.record().count(); ++column)
            values << query.value(column).toString();
        // A row of "Math" and 3 becomes the label "Math 3"; a text compared with these labels must
        // be joined in the same column order.
        rows << values.join(QLatin1Char(' '));
    }
    return true;
}

} // namespace

QString sqlText(const QString& text)
{
    return QStringLiteral("'") + DatabaseTools::escapeSql(text) + QStringLiteral("'");
}

// The leading blank separates the clause from the table name that updateWhere() puts directly
// before it.
QString setText(const QString& column, const QString& text)
{
    return QStringLiteral(" SET ") + column + QStringLiteral(" ='") +
           DatabaseTools::escapeSql(text) + QStringLiteral("'");
}

QString setNumber(const QString& column, int number)
{
    return QStringLiteral(" SET ") + column + QStringLiteral(" = ") + QString::number(number);
}

// The parentheses let a caller join several such conditions with OR, or add others with AND,
// without changing what each one means.
QString subjectCondition(const QString& name, int hours)
{
    return QStringLiteral("(subject = ") + sqlText(name) + QStringLiteral(" AND hours = ") +
           QString::number(hours) + QStringLiteral(")");
}

// Table "table_7_tags", setText("tag", "x") and the condition "id = 3" give "UPDATE table_7_tags
// SET tag ='x' WHERE id = 3; ".
QString updateWhere(const QString& table, const QString& setClause, const QString& condition)
{
    return QStringLiteral("UPDATE ") + table + setClause + QStringLiteral(" WHERE ") + condition +
           QStringLiteral("; ");
}

// WHERE is written in any case, so an empty condition makes a statement that fails instead of one
// that empties the table.
QString deleteWhere(const QString& table, const QString& condition)
{
    return QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + condition +
           QStringLiteral("; ");
}

// Nothing is read here: whether the row exists shows first in readRecord().
RecordEdit::RecordEdit(int datasetId, const char* recordSuffix, int rowId)
    : m_datasetId(datasetId), m_recordTable(PerDataset::table(datasetId, recordSuffix)),
      m_rowId(rowId)
{
}

QString RecordEdit::select(const QString& columns, bool oneRow) const
{
    QString select = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + m_recordTable;
    if (oneRow)
        select += QStringLiteral(" WHERE id = ") + rowId();
    return select + QStringLiteral("; ");
}

QString RecordEdit::deleteRecord() const
{
    return deleteWhere(m_recordTable, QStringLiteral("id = ") + rowId());
}

QString RecordEdit::updateRecord(const QString& setClause) const
{
    return updateWhere(m_recordTable, setClause, QStringLiteral("id = ") + rowId());
}

QSet<QString> RecordEdit::readLabels(const QString& select)
{
    QStringList rows;
    // The result can be ignored because a failure is already logged. An empty set thus means no
    // rows or a failed query, and the log tells which; equal labels collapse into one.
    readRows(select, rows, m_log);
    return QSet<QString>(rows.begin(), rows.end());
}

bool RecordEdit::readRecord(const QString& select)
{
    QSqlQuery query;
    if (!query.exec(select))
        m_log += sqlFailureEntry("QObject", query.lastError(), select, true);
    // A failed query is not active, so next() is skipped and this message follows the SQL error in
    // the log.
    if (!query.isActive() || !query.next()) {
        m_log += QCoreApplication::translate("QObject", "Critical error. ID %1 not found.")
                     .arg(m_rowId) +
                 QStringLiteral("\n");
        return false;
    }
    // Values are appended, not replaced: after a second read on the same object, old(0) would
    // still be the first column of the first record.
    for (int column = 0; column < query.record().count(); ++column)
        m_old << query.value(column).toString();
    return true;
}

bool RecordEdit::confirm(const QString& title, const QString& question)
{
    // Closing the box counts as No; only an explicit Yes deletes.
    return Dialogs::warning(nullptr, title, question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool RecordEdit::askText(const QString& title, const QString& label, const QString& initial,
                         QString& value)
{
    bool ok = false;
    const QString entered = StorableText::ask(nullptr, title, label, initial, &ok);
    // On cancel the caller's value stays as it was.
    if (ok)
        value = entered;
    return ok;
}

bool RecordEdit::askNumber(const QString& title, const QString& label, int initial, int minimum,
                           int maximum, int& value)
{
    bool ok = false;
    const int chosen = Dialogs::getInt(nullptr, title, label, initial, minimum, maximum, 1, &ok);
    if (ok)
        value = chosen;
    return ok;
}

// The message doubles as the key of its translation in the "QObject" context; without a
// translation it is logged as it stands.
void RecordEdit::refuse(const char* message)
{
    m_log += QCoreApplication::translate("QObject", message) + QStringLiteral("\n");
}

void RecordEdit::run(const QList<SqlStatement>& statements, const QString& title)
{
    // The row and the rows that refer to it change together or not at all,
    // so that no election or course is left with values nothing carries.
    SqlTransaction transaction(m_log, nullptr);
    // The transaction writes to the same log, so the reason is already there and no statement has
    // run.
    if (!transaction.isOpen())
        return;
    bool failed = false;
    const bool completed = DatabaseTools::runStatements(statements, title, m_log, &failed, false);
    // Both flags count: an abort shows in completed, a failing statement in failed. A commit that
    // fails logs the reason and rolls back by itself, so its result needs no check.
    if (completed && !failed)
        transaction.commit();
    else
        transaction.rollback();
}

// The log is not cleared, so a second call would show the same text again.
void RecordEdit::finish()
{
    if (!m_log.isEmpty())
        DatabaseTools::informationDefault(
            nullptr, QCoreApplication::translate("DatabaseTools", "Norvak"), m_log);
}
