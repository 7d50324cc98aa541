#pragma once

#include <QHashFunctions>
#include <QSqlError>
#include <QString>

#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

// Runs statement texts on the default connection. On SQLite each shape (see
// StatementShape) is prepared once and its values are bound per row; a text
// that cannot be taken apart, whose shape SQLite will not prepare, or that
// goes to another database runs as it stands, as every text did before.
class PreparedStatements {
public:
    PreparedStatements();
    ~PreparedStatements();
    PreparedStatements(const PreparedStatements&) = delete;
    PreparedStatements& operator=(const PreparedStatements&) = delete;

    // Runs one statement; false when it fails, with the driver's error.
    bool run(const QString& text);
    QSqlError lastError() const { return m_lastError; }

private:
    // The prepared statement of a shape, null when it does not prepare.
    sqlite3_stmt* prepared(const QString& shape);
    bool runText(const QString& text);

    sqlite3* m_database = nullptr; // null: not SQLite, every text runs as it stands
    std::unordered_map<QString, sqlite3_stmt*> m_statements;
    QSqlError m_lastError;
};
