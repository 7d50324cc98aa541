#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// The program's default connection for one test: SQLite in memory or in a
// file of a temporary directory, or, when the test process runs on the
// MariaDB back end (NORVAK_TEST_BACKEND=mariadb, set per ctest registration),
// a database of its own on the private test server, set up as the program
// sets up its sessions and dropped at the end. With withSchema the version
// table and the dataset index are created as a new database has them.
class DatabaseFixture {
public:
    // Server: the MariaDB test server whatever back end the process runs on.
    enum class Storage { Memory, File, Server };

    explicit DatabaseFixture(Storage storage = Storage::Memory, bool withSchema = true);
    ~DatabaseFixture();
    DatabaseFixture(const DatabaseFixture&) = delete;
    DatabaseFixture& operator=(const DatabaseFixture&) = delete;

    QSqlDatabase database() const;
    QString filePath() const { return m_filePath; } // empty in memory and on the server

    // True when this test process runs on the MariaDB back end.
    static bool onMariadb();
    // A trigger that refuses the event ("INSERT", "UPDATE" or "DELETE") on
    // the table with the message: for every row, or for the rows that meet
    // the condition (on NEW or OLD).
    static void refuse(const QString& trigger, const QString& event, const QString& table,
                       const QString& message, const QString& condition = QString());

    // An integer primary key that numbers the rows inserted without one.
    static QString rowIdColumn();
    // What the driver adds to a trigger's refusal message in the error text
    // (also before the connection is made, after the selected back end).
    static QString refusalSuffix();
    // The error text of a query on a table that is not there.
    static QString missingTableText(const QString& table);

    // A further connection of the given name to the same database (a second
    // program instance); the caller removes it.
    QSqlDatabase openSecondConnection(const QString& name) const;
    // The fixture's own database on the server, empty on SQLite.
    QString serverDatabase() const { return m_serverDatabase; }
    // Makes a connection of the given name to a database of the test server,
    // set up as the program sets up its sessions; fails the test otherwise.
    static QSqlDatabase connectToServer(const QString& name, const QString& database);

    // Runs one statement; fails the running test when it fails.
    static void exec(const QString& statement);
    // The first column of the first row of a query, or an invalid value.
    static QVariant scalar(const QString& query);

private:
    void openSqlite(Storage storage, bool withSchema);
    void openServerDatabase(bool withSchema);

    QTemporaryDir m_dir;
    QString m_filePath;
    QString m_serverDatabase; // the database made for this fixture
};

// For a test function whose case the server rules out itself (its strict
// mode refuses the value, its schema has no SQLite texts to compare); the
// server's side of it is tested in tst_store_mariadb.
#define SQLITE_ONLY(reason)                                                                        \
    do {                                                                                           \
        if (DatabaseFixture::onMariadb())                                                          \
            QSKIP("SQLite only: " reason);                                                         \
    } while (false)
