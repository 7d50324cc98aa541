/*
 * Opens the default Qt connection that a test works on and takes it down again. The constructor
 * goes to SQLite or to the server, where a short-lived admin connection first creates a database
 * for this fixture alone. exec and scalar run on the default connection, and refuse and
 * missingTableText are built on them, so a fixture has to be alive when they are called. Failures
 * reach the running test through QTest::qFail, which returns to the code that called it.
 */
#include "support/DatabaseFixture.h"

#include "seams/SqlDialect.h"
#include "settings/DatabaseConnection.h"
#include "support/MariadbServer.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// Incremented before use, so the first server database of a process ends in _1.
int fixtureCount = 0;

void failOn(const QSqlError& error, const char* what)
{
    QTest::qFail(qPrintable(QString::fromLatin1(what) + QStringLiteral(": ") + error.text()),
                 __FILE__, __LINE__);
}

} // namespace

QSqlDatabase DatabaseFixture::connectToServer(const QString& name, const QString& database)
{
    const MariadbServer server = MariadbServer::fromEnvironment();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setUserName(server.user);
    db.setPassword(server.password);
    db.setDatabaseName(database);
    // The session is set up only on an open connection. The handle is returned in either case, so
    // after a failure the caller holds a closed one.
    if (!db.open())
        failOn(db.lastError(), "Cannot connect to the MariaDB test server");
    else if (const QString error = SqlDialect::setUpSession(db); !error.isEmpty())
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return db;
}

DatabaseFixture::DatabaseFixture(Storage storage, bool withSchema)
{
    // Storage::Server goes to the server even in a process that runs on SQLite; on the MariaDB
    // back end Memory and File end up there too.
    if (storage == Storage::Server || onMariadb())
        openServerDatabase(withSchema);
    else
        openSqlite(storage, withSchema);
}

bool DatabaseFixture::onMariadb()
{
    return MariadbServer::selected();
}

void DatabaseFixture::openServerDatabase(bool withSchema)
{
    // Tests run in parallel on one server: each fixture has its own database.
    const MariadbServer server = MariadbServer::fromEnvironment();
    // With the base name "test", process 4711 and its first fixture this gives test_4711_1.
    m_serverDatabase = QStringLiteral("%1_%2_%3")
                           .arg(server.database)
                           .arg(QCoreApplication::applicationPid())
                           .arg(++fixtureCount);
    {
        // The inner scope destroys the query and the handle before removeDatabase, which must not
        // meet a connection still in use.
        QSqlDatabase admin = connectToServer(QStringLiteral("fixture-admin"), server.database);
        QSqlQuery query(admin);
        // A database left behind under the same name, after a crash and a reused process id, would
        // make CREATE DATABASE fail.
        if (!query.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + m_serverDatabase) ||
            !query.exec(QStringLiteral("CREATE DATABASE ") + m_serverDatabase +
                        QStringLiteral(" CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin")))
            failOn(query.lastError(), "Cannot create the test database");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture-admin"));
    // The default name lets each QSqlQuery made without a connection reach this database.
    connectToServer(QString::fromLatin1(QSqlDatabase::defaultConnection), m_serverDatabase);
    if (withSchema) {
        QString error;
        if (!createDatabase(&error))
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    }
}

// For trigger t, INSERT, table x and the condition NEW.id > 5, SQLite gets "CREATE TRIGGER t
// BEFORE INSERT ON x WHEN NEW.id > 5 BEGIN SELECT RAISE(ABORT, '...'); END". MariaDB has no WHEN
// clause, so there the condition moves into an IF around the SIGNAL. The message is put between
// single quotes as it is and must not contain one.
void DatabaseFixture::refuse(const QString& trigger, const QString& event, const QString& table,
                             const QString& message, const QString& condition)
{
    const QString head =
        QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 ").arg(trigger, event, table);
    if (SqlDialect::isMariadb()) {
        const QString signal =
            QStringLiteral("SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '%1'").arg(message);
        exec(head + QStringLiteral("FOR EACH ROW ") +
             (condition.isEmpty()
                  ? signal
                  : QStringLiteral("IF %1 THEN %2; END IF").arg(condition, signal)));
        return;
    }
    exec(head + (condition.isEmpty() ? QString() : QStringLiteral("WHEN %1 ").arg(condition)) +
         QStringLiteral("BEGIN SELECT RAISE(ABORT, '%1'); END").arg(message));
}

QString DatabaseFixture::rowIdColumn()
{
    return SqlDialect::isMariadb() ? QStringLiteral("id INTEGER PRIMARY KEY AUTO_INCREMENT")
                                   : QStringLiteral("id INTEGER PRIMARY KEY");
}

QString DatabaseFixture::refusalSuffix()
{
    // Passing false looks the connection up without opening it; the handle is invalid when none is
    // registered yet.
    const bool connected = QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isValid();
    return (connected ? SqlDialect::isMariadb() : onMariadb())
               ? QStringLiteral(" QMYSQL: Unable to execute query")
               : QStringLiteral(" Unable to fetch row");
}

QString DatabaseFixture::missingTableText(const QString& table)
{
    if (!SqlDialect::isMariadb())
        return QStringLiteral("no such table: %1 Unable to execute statement").arg(table);
    // The server's message names the table together with its database, so the current one is asked
    // for.
    return QStringLiteral("Table '%1.%2' doesn't exist QMYSQL: Unable to execute query")
        .arg(scalar(QStringLiteral("SELECT DATABASE()")).toString(), table);
}

QSqlDatabase DatabaseFixture::openSecondConnection(const QString& name) const
{
    // m_serverDatabase is filled only on the server and so decides the driver. On SQLite the
    // fixture needs Storage::File, since an in-memory database belongs to its one connection.
    if (!m_serverDatabase.isEmpty())
        return connectToServer(name, m_serverDatabase);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(m_filePath);
    if (!db.open())
        failOn(db.lastError(), "Cannot open a second connection");
    return db;
}

void DatabaseFixture::openSqlite(Storage storage, bool withSchema)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    if (storage == Storage::File)
        m_filePath = m_dir.filePath(QStringLiteral("database.dat"));
    db.setDatabaseName(storage == Storage::File ? m_filePath : QStringLiteral(":memory:"));
    if (!db.open())
        QTest::qFail(qPrintable(db.lastError().text()), __FILE__, __LINE__);
    if (withSchema) {
        // Only the index and version tables are made here; the tables of a dataset come with
        // DatasetBuilder.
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
        // The handle has its own scope for the same reason as the admin connection.
        QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        // The drop has to run before close, as it needs the open connection.
        if (!m_serverDatabase.isEmpty())
            QSqlQuery(db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + m_serverDatabase);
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
    // Unlike exec, a failed statement does not fail the test: it gives the same invalid value as
    // an empty result.
    if (!query.exec(statement) || !query.next())
        return QVariant();
    return query.value(0);
}
