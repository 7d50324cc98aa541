#pragma once

#include <QSqlError>
#include <QString>

// One all-or-nothing change on the default connection. It is a savepoint, so
// it also nests inside a transaction the caller already holds (on a MariaDB
// server the outermost one is a transaction). It cannot undo a CREATE or
// DROP TABLE there: the server commits before each. A failure to
// open, commit or roll back is logged in the labelled form and sets the
// error flag when one is given. Left open, it rolls back when destroyed.
class SqlTransaction {
public:
    SqlTransaction(QString& log, bool* error);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool isOpen() const { return m_open; }
    // Makes the changes permanent; on failure they are rolled back and false
    // is returned.
    bool commit();
    void rollback();
    // The error of the last statement of the transaction that failed.
    const QSqlError& lastError() const { return m_lastError; }

private:
    bool exec(const QString& statement);

    QString& m_log;
    bool* m_error;
    QString m_name;
    bool m_serverTransaction;
    bool m_open = false;
    QSqlError m_lastError;
};
