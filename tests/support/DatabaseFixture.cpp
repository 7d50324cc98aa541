#include "support/DatabaseFixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

DatabaseFixture::DatabaseFixture(Storage storage, bool withSchema)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    if (storage == Storage::File)
        m_filePath = m_dir.filePath(QStringLiteral("database.dat"));
    db.setDatabaseName(storage == Storage::File ? m_filePath : QStringLiteral(":memory:"));
    if (!db.open())
        QTest::qFail(qPrintable(db.lastError().text()), __FILE__, __LINE__);
    if (withSchema) {
        exec(QStringLiteral(
            "CREATE TABLE indexTableOfContent (id INTEGER PRIMARY KEY AUTOINCREMENT, importDate "
            "VARCHAR(10) NOT NULL, importTime VARCHAR(8) NOT NULL, yearName VARCHAR(100) NOT "
            "NULL, comment VARCHAR(100) NOT NULL); "));
        exec(QStringLiteral(
            "CREATE TABLE Norvak (id INTEGER PRIMARY KEY AUTOINCREMENT, version INTEGER NOT "
            "NULL); "));
        exec(QStringLiteral("INSERT INTO Norvak (version) VALUES (7); "));
    }
}

DatabaseFixture::~DatabaseFixture()
{
    {
        QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}

QSqlDatabase DatabaseFixture::database() const
{
    return QSqlDatabase::database();
}

void DatabaseFixture::exec(const QString& statement)
{
    QSqlQuery query;
    if (!query.exec(statement))
        QTest::qFail(qPrintable(query.lastError().text() + QStringLiteral(" in: ") + statement),
                     __FILE__, __LINE__);
}

QVariant DatabaseFixture::scalar(const QString& statement)
{
    QSqlQuery query;
    if (!query.exec(statement) || !query.next())
        return QVariant();
    return query.value(0);
}
