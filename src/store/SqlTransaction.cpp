#include "store/SqlTransaction.h"

#include "seams/SqlDialect.h"
#include "store/SqlFailure.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
int nextSavepoint = 0;
int openChanges = 0;
} // namespace

SqlTransaction::SqlTransaction(QString& log, bool* error)
    : m_log(log), m_error(error), m_name(QStringLiteral("norvak_change_%1").arg(++nextSavepoint)),
      // A server forgets a savepoint set outside a transaction at once, so
      // the outermost change there is a transaction of its own.
      m_serverTransaction(openChanges == 0 && SqlDialect::isMariadb())
{
    m_open =
        exec(m_serverTransaction ? QStringLiteral("START TRANSACTION; ")
                                 : QStringLiteral("SAVEPOINT ") + m_name + QStringLiteral("; "));
    if (m_open)
        ++openChanges;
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
    if (exec(m_serverTransaction
                 ? QStringLiteral("COMMIT; ")
                 : QStringLiteral("RELEASE SAVEPOINT ") + m_name + QStringLiteral("; "))) {
        m_open = false;
        --openChanges;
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
    --openChanges;
    if (m_serverTransaction) {
        exec(QStringLiteral("ROLLBACK; "));
        return;
    }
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
    m_lastError = query.lastError();
    m_log += sqlFailureEntry("DatabaseTools", m_lastError, statement, true);
    if (m_error)
        *m_error = true;
    return false;
}
