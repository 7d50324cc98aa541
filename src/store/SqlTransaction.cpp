#include "store/SqlTransaction.h"

#include "store/SqlFailure.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
int nextSavepoint = 0;
}

SqlTransaction::SqlTransaction(QString& log, bool* error)
    : m_log(log), m_error(error), m_name(QStringLiteral("norvak_change_%1").arg(++nextSavepoint))
{
    m_open = exec(QStringLiteral("SAVEPOINT ") + m_name + QStringLiteral("; "));
}

SqlTransaction::~SqlTransaction()
{
    if (m_open)
        rollback();
}

bool SqlTransaction::commit()
{
    if (!m_open)
        return false;
    if (exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name + QStringLiteral("; "))) {
        m_open = false;
        return true;
    }
    rollback();
    return false;
}

void SqlTransaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    // ROLLBACK TO keeps the savepoint on the stack; RELEASE then removes it.
    exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name + QStringLiteral("; "));
    // When the savepoint began the transaction, that RELEASE is a commit and
    // fails again where a commit failed for the lock (another connection
    // still reading the file); the transaction would stay open and keep the
    // file locked. ROLLBACK ends it without a lock, and loses nothing more,
    // as the savepoint was all of it.
    QSqlQuery release;
    if (!release.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name + QStringLiteral("; ")))
        exec(QStringLiteral("ROLLBACK; "));
}

bool SqlTransaction::exec(const QString& statement)
{
    QSqlQuery query;
    if (query.exec(statement))
        return true;
    m_log += sqlFailureEntry("DatabaseTools", query.lastError(), statement, true);
    if (m_error)
        *m_error = true;
    return false;
}
