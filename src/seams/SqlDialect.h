#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

// The few SQL texts that differ between the two back ends the default
// connection can have: SQLite (files and memory) and MariaDB (the "MySQL
// Database" type). Every other statement of the program is one text for both.
class SqlDialect {
public:
    // True when the default connection goes to a MariaDB (or MySQL) server.
    static bool isMariadb();

    // The statements that give a fresh server session SQLite's text rules:
    // texts compare byte for byte without trailing-space padding, a backslash
    // is an ordinary character and an explicit id 0 stays 0.
    static QStringList sessionSetup();
    // Runs them on the connection; the server's error text or empty.
    static QString setUpSession(QSqlDatabase& db);

    // Column definitions of the schema's tables.
    static QString idColumn();
    // A text column that keeps texts of any length (the server's strict mode
    // would refuse a longer text than a declared VARCHAR length).
    static QString textColumn(const QString& name, int declaredLength);
    static QString integerColumn(const QString& name);
    // "CREATE TABLE [IF NOT EXISTS ]name (columns); " with the server's
    // storage options.
    static QString createTable(const QString& name, const QStringList& columns,
                               bool ifNotExists = false);

    static bool tableExists(const QString& name);
    // "SQLite: 3.40.1" or "MariaDB: 10.11.19-MariaDB-..." for the about box.
    static QString engineVersion();

    // On MariaDB a CREATE or DROP TABLE commits the open transaction, so a
    // change that creates tables must remove them itself when it fails.
    static bool ddlCommits();

    // What the maintenance actions run: SQLite's REINDEX and VACUUM, or an
    // empty text where the server keeps its indexes and space itself.
    static QString reindexStatement();
    static QString vacuumStatement();
};
