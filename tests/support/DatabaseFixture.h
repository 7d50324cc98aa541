#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// The program's default QSQLITE connection for one test: in memory, or in a
// file of a temporary directory. With withSchema the version table and the
// dataset index are created as a new database has them.
class DatabaseFixture {
public:
    enum class Storage { Memory, File };

    explicit DatabaseFixture(Storage storage = Storage::Memory, bool withSchema = true);
    ~DatabaseFixture();
    DatabaseFixture(const DatabaseFixture&) = delete;
    DatabaseFixture& operator=(const DatabaseFixture&) = delete;

    QSqlDatabase database() const;
    QString filePath() const { return m_filePath; } // empty in memory

    // Runs one statement; fails the running test when it fails.
    static void exec(const QString& statement);
    // The first column of the first row of a query, or an invalid value.
    static QVariant scalar(const QString& query);

private:
    QTemporaryDir m_dir;
    QString m_filePath;
};
