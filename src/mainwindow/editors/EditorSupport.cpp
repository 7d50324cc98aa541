/*
 * Gives the table editors their shared steps: reading cells as text or number, showing messages,
 * and running SQL statements with their failures reported. A missing cell reads as empty text and
 * as no number. The exec functions return whether they succeeded; execWarned and execBare open a
 * warning at once, whereas EditLog gathers its messages until show is called. Queries created here
 * use Qt's default database connection, which has to be open by then.
 */
#include "mainwindow/editors/EditorSupport.h"

#include "seams/DialogRunner.h"
#include "store/DatabaseTools.h"
#include "store/SqlFailure.h"
#include "store/SqlTransaction.h"

#include <QMainWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

namespace EditorSupport {

namespace {

QString errorLine(const QSqlQuery& query)
{
    return QMainWindow::tr("SQL-Error: %1").arg(query.lastError().text()) + QStringLiteral("\n");
}

// "SQL-Error: <driver's text>\nSQL-Query: <statement>": the warning form.
QString failureWarningText(const QSqlQuery& query, const QString& statement)
{
    // Error and statement are filled into separate texts before they are joined, so a "%1" inside
    // the driver's message is not replaced by the statement.
    QString text = errorLine(query) + QMainWindow::tr("SQL-Query: %1").arg(statement);
    if (isConnectionLost(query.lastError()))
        text += QStringLiteral("\n") + connectionLostNote("QMainWindow");
    return text;
}

// "SQL-Error: <driver's text>\n<statement>\n\n": the bare form, for the
// statements whose failure has no message of its own.
QString failureBareText(const QSqlQuery& query, const QString& statement)
{
    return sqlFailureEntry("QMainWindow", query.lastError(), statement, false);
}

} // namespace

QString cellText(const QTableWidget& table, int row, int column)
{
    // The result doesn't tell a missing cell from an empty one; where that matters, test item() as
    // well.
    const QTableWidgetItem* cell = table.item(row, column);
    return cell ? cell->text() : QString();
}

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    // Base 10 reads "010" as 10 and refuses "0x10". Empty text, "3.5" and numbers beyond the range
    // of int also give no value, so 0 is returned just for a real zero.
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<int> cellNumber(const QTableWidget& table, int row, int column)
{
    if (!table.item(row, column))
        return std::nullopt;
    return wholeNumber(table.item(row, column)->text());
}

int cellNumberOr(const QTableWidget& table, int row, int column, int fallback)
{
    return cellNumber(table, row, column).value_or(fallback);
}

int switchedValue(const QTableWidget& table, int row, int column)
{
    // The presence of a cell stands for a set flag, whatever its text, so the new value is the
    // opposite: 0 if there is a cell, 1 if not.
    return table.item(row, column) ? 0 : 1;
}

bool editRecord(const QTableWidget& table, int row, int datasetId, RecordEditFunction edit)
{
    // Every table shows its rows' ids in its first column.
    const std::optional<int> id = cellNumber(table, row, 0);
    if (!id)
        return false;
    // True means that edit was called, not that its statement succeeded.
    edit(datasetId, *id);
    return true;
}

QString setTextClause(const QString& column, const QString& text)
{
    return QStringLiteral(" SET ") + column + QStringLiteral(" = '") +
           DatabaseTools::escapeSql(text) + QStringLiteral("'");
}

QString notANumberText(const QString& value)
{
    // The value is shown as the text it is, never read as a placeholder.
    return QMainWindow::tr("%1 is not a whole number. Nothing was changed.").arg(value);
}

QString rowLeftAloneText(const QString& value)
{
    return QMainWindow::tr("%1 is not a whole number. Its row was left alone.").arg(value);
}

void warn(QWidget* parent, const QString& text)
{
    Dialogs::warning(parent, QMainWindow::tr("Norvak"), text);
}

void noDatasetSelected(QWidget* parent)
{
    Dialogs::information(parent, QObject::tr("Norvak"), QMainWindow::tr("No dataset selected."));
}

bool confirm(QWidget* parent, const QString& question)
{
    const QMessageBox::StandardButton answer = Dialogs::question(
        parent, QMainWindow::tr("Norvak"), question, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        return true;
    // An answer other than Yes or No is reported and then counts as No.
    if (answer != QMessageBox::No)
        Dialogs::warning(parent, QObject::tr("Norvak"),
                         QObject::tr("Critical error. Please report this bug."));
    return false;
}

bool execWarned(QWidget* parent, const QString& statement)
{
    QSqlQuery query;
    if (query.exec(statement))
        return true;
    warn(parent, failureWarningText(query, statement));
    return false;
}

// The caller passes the query because it reads the rows from it afterwards.
bool execBare(QWidget* parent, QSqlQuery& query, const QString& statement)
{
    if (query.exec(statement))
        return true;
    warn(parent, failureBareText(query, statement));
    return false;
}

bool execBare(QWidget* parent, const QString& statement)
{
    QSqlQuery query;
    return execBare(parent, query, statement);
}

bool execAllOrNothing(QWidget* parent, const QStringList& statements)
{
    QString log;
    SqlTransaction transaction(log, nullptr);
    bool done = transaction.isOpen();
    // Stops at the first failure, which execBare reports while the transaction is still open; the
    // rollback then undoes the earlier statements. With an empty list the transaction is just
    // opened and committed.
    for (const QString& statement : statements) {
        if (!done)
            break;
        done = execBare(parent, statement);
    }
    if (done)
        done = transaction.commit();
    else
        transaction.rollback();
    // A transaction that cannot begin or end says why.
    if (!log.isEmpty())
        warn(parent, log);
    return done;
}

bool EditLog::exec(QSqlQuery& query, const QString& statement)
{
    if (query.exec(statement))
        return true;
    // Collects the failure without a dialog, so a caller can go on with further statements and
    // report once at the end.
    m_text += sqlFailureEntry("QMainWindow", query.lastError(), statement, true);
    return false;
}

bool EditLog::exec(const QString& statement)
{
    QSqlQuery query;
    return exec(query, statement);
}

void EditLog::notANumber(const QString& value)
{
    m_text += notANumberText(value) + QStringLiteral("\n");
}

void EditLog::show() const
{
    // An empty log opens no dialog. The text is kept, so a second call shows it again.
    if (!m_text.isEmpty())
        DatabaseTools::informationDefault(m_parent, QObject::tr("Norvak"), m_text);
}

} // namespace EditorSupport
