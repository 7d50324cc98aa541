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
    enum class Storage { Memory, File };

    explicit DatabaseFixture(Storage storage = Storage::Memory, bool withSchema = true);
    ~DatabaseFixture();
    DatabaseFixture(const DatabaseFixture&) = delete;
    DatabaseFixture& operator=(const DatabaseFixture&) = delete;

    QSqlDatabase database() const;
    QString filePath() const { return m_filePath; } // empty in memory and on the server

    // True when this test process runs on the MariaDB back end.
    static bool onMariadb();
    // A further connection of the given name to the same database (a second
    // program instance); the caller removes it.
    QSqlDatabase openSecondConnection(const QString& name) const;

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
