/*
 * Opens the default database connection from the stored settings and makes sure that its schema
 * fits this program. createConnection() comes first: it picks the driver by the stored type, lets
 * one of the use functions fill in the connection data, opens it and probes it.
 * checkSchemaVersion() and createDatabase() then fetch that same connection from Qt's registry
 * instead of receiving it as a parameter. Database errors go through reportDatabaseError(), which
 * also changes the stored type, so a failure here affects the following start.
 */
#include "settings/DatabaseConnection.h"

#include "seams/DialogRunner.h"
#include "seams/SqlDialect.h"
#include "settings/AppSettings.h"
#include "settings/ApplicationProxy.h"
#include "settings/PasswordInput.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QObject>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// createDatabase() writes this number as a literal 7 in its INSERT; both must change together, or
// a new database is rejected at its next check.
const int schemaVersion = 7;
// The declared length of the index's texts, the store's maxTextLength.
const int indexTextLength = 100;

// The boxes translate their title; the password question keeps it as it is.
QString norvakTitle()
{
    return QObject::tr("Norvak");
}

// QSettings cannot be copied; returning it by value works because the object is built directly in
// the caller.
QSettings openStore()
{
    return QSettings(QString::fromLatin1(settingsOrganization),
                     QString::fromLatin1(settingsApplication));
}

// The "Database Error" box with the driver's text; the next start then uses
// a database in memory.
void reportDatabaseError(const QString& errorText)
{
    Dialogs::warning(nullptr, QObject::tr("Database Error"), errorText);
    openStore().setValue(QStringLiteral("Database Type"), QStringLiteral("Memory"));
}

QString otherDatabaseHint()
{
    return QObject::tr("Please select an other database in the settings if you want to store "
                       "the data.");
}

// Only names the database; createConnection() opens it later. SQLite keeps ":memory:" data just as
// long as the connection is open.
void useMemory(QSqlDatabase& db, const QString& warning)
{
    Dialogs::warning(nullptr, norvakTitle(), warning + QLatin1Char('\n') + otherDatabaseHint());
    db.setDatabaseName(QStringLiteral(":memory:"));
}

void useSqliteFile(QSqlDatabase& db, const QString& file)
{
    // SQLite creates a missing file on opening but not its directory, so the directory has to
    // exist before open() is called.
    if (!QFileInfo::exists(file)) {
        Dialogs::warning(nullptr, norvakTitle(),
                         QObject::tr("Database not found.") + QLatin1Char('\n') +
                             QObject::tr("Try to create a new database:") + QLatin1Char('\n') +
                             file);
        // The directory of the absolute path: a bare file name lies in the
        // working directory, which exists.
        QDir().mkpath(QFileInfo(file).absolutePath());
    }
    db.setDatabaseName(file);
}

void useMysql(QSqlDatabase& db, const QSettings& store)
{
    // "host:port" reaches a server that does not listen on the usual port.
    const QString host = store.value(QStringLiteral("MySQL Host")).toString();
    // "db:3307" has its colon at 2 and gives host "db" and port 3307. With "db" there is no colon,
    // and with "db:abc" the number fails; both keep the whole text as host and the driver's usual
    // port. A colon at position 0 is not taken as a separator, since no host would be left.
    const int colon = int(host.lastIndexOf(QLatin1Char(':')));
    bool hasPort = false;
    const int port = colon > 0 ? host.mid(colon + 1).toInt(&hasPort) : 0;
    db.setHostName(hasPort ? host.left(colon) : host);
    if (hasPort)
        db.setPort(port);
    db.setDatabaseName(store.value(QStringLiteral("MySQL Database")).toString());
    db.setUserName(store.value(QStringLiteral("MySQL User")).toString());
    // The password is asked for on each connection and not read from the settings store.
    db.setPassword(askPassword(nullptr, QStringLiteral("Norvak"),
                               QObject::tr("Enter MySQL Database Password:"), nullptr));
}

// SQLite opens any file, and a directory, without complaint; only the first
// read tells whether it is a database. A server session first gets the text
// rules of SQLite. The error text or empty.
QString probeError(QSqlDatabase& db)
{
    if (db.driverName() == QLatin1String("QMYSQL"))
        return SqlDialect::setUpSession(db);
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master; ")))
        return QString();
    return query.lastError().text();
}

// Callers that need no error text may pass a null errorText.
bool execChecked(QSqlQuery& query, const QString& statement, QString* errorText)
{
    if (query.exec(statement))
        return true;
    if (errorText)
        *errorText = query.lastError().text();
    return false;
}

void showOtherVersion(int found)
{
    const QString text =
        QObject::tr("Norvak can't open the database, because this version use a different "
                    "database stucture.") +
        QLatin1Char(' ') +
        QObject::tr("Found version %1. Need version %2.").arg(found).arg(schemaVersion) +
        QLatin1Char(' ') + QObject::tr("Please restart Norvak and create a new database.") +
        QLatin1Char('\n') +
        (found > schemaVersion
             ? QObject::tr("Use a newer Norvak version if you need to read values from this "
                           "database.")
             : QObject::tr("Use an older Norvak version if you need to read values from this "
                           "old database."));
    Dialogs::warning(nullptr, norvakTitle(), text);

    QMessageBox question(QMessageBox::Question, QString(),
                         QObject::tr("Norvak will try to start the same database as soon as you "
                                     "restart Norvak."),
                         QMessageBox::Yes | QMessageBox::No);
    question.setInformativeText(
        QObject::tr("Do you want to create a new database after the next restart?"));
    // Yes changes only the stored type; the tables of the open database stay as they are. With any
    // other answer the next start meets the same database and the same messages.
    if (Dialogs::execMessageBox(question) == QMessageBox::Yes)
        openStore().setValue(QStringLiteral("Database Type"), QStringLiteral("Memory"));
}

} // namespace

bool createConnection()
{
    const QSettings store = openStore();
    const QString type =
        store.value(QStringLiteral("Database Type"), QStringLiteral("SQLite File")).toString();
    const QString file =
        store.value(QStringLiteral("SQLite File"), QDir::homePath() + "/Norvak/database.dat")
            .toString();

    setupProxy();

    const bool mysql = type == QLatin1String("MySQL Database");
    // Without a connection name this registers the default connection, which
    // QSqlDatabase::database() returns in the schema functions. The driver is fixed here, so the
    // type must be known beforehand.
    QSqlDatabase db =
        QSqlDatabase::addDatabase(mysql ? QStringLiteral("QMYSQL") : QStringLiteral("QSQLITE"));
    // The "SQLite File" default applies only when the key is missing; a key stored with an empty
    // text means memory.
    if (type.isEmpty() || type == QLatin1String("Memory"))
        useMemory(db, QObject::tr("The database is stored in the memory only. This is very fast, "
                                  "but it doesn't save the database after closing Norvak."));
    else if (type == QLatin1String("SQLite File"))
        useSqliteFile(db, file);
    else if (mysql)
        useMysql(db, store);
    else
        useMemory(db, QObject::tr("Unknown Database Type. Norvak will use the memory now."));

    QString error;
    if (!db.open())
        error = db.lastError().text();
    else
        error = probeError(db);
    // Success is a null string, not just an empty one, so a failure with an empty but non-null
    // text is still reported. probeError() therefore has to return a null string when all went
    // well, on its MySQL path too.
    if (error.isNull())
        return true;
    reportDatabaseError(error);
    return false;
}

bool createDatabase(QString* errorText)
{
    QSqlDatabase db = QSqlDatabase::database();
    QSqlQuery query(db);
    // In SQLite, creating and dropping tables belongs to the transaction, so the rollback below
    // also brings back a dropped version table.
    db.transaction();
    // An existing index keeps its rows: the datasets of a database that lost
    // its version table stay reachable.
    bool created =
        execChecked(query,
                    SqlDialect::createTable(
                        QStringLiteral("indexTableOfContent"),
                        {SqlDialect::idColumn(), QStringLiteral("importDate VARCHAR(10) NOT NULL"),
                         QStringLiteral("importTime VARCHAR(8) NOT NULL"),
                         SqlDialect::textColumn(QStringLiteral("yearName"), indexTextLength),
                         SqlDialect::textColumn(QStringLiteral("comment"), indexTextLength)},
                        true),
                    errorText);
    if (created) {
        // The result is ignored on purpose. The drop also clears a version table without any row,
        // which checkSchemaVersion() treats as missing.
        query.exec(QStringLiteral("DROP TABLE Norvak; ")); // fails when there is none
        created = execChecked(query,
                              SqlDialect::createTable(QStringLiteral("Norvak"),
                                                      {SqlDialect::idColumn(),
                                                       QStringLiteral("version INTEGER NOT NULL")}),
                              errorText) &&
                  execChecked(query, QStringLiteral("INSERT INTO Norvak (version) VALUES (7); "),
                              errorText);
    }
    // A commit can fail after every statement has succeeded; it then counts as not created and is
    // rolled back as well.
    if (created && !db.commit()) {
        created = false;
        if (errorText)
            *errorText = db.lastError().text();
    }
    if (!created)
        db.rollback();
    return created;
}

SchemaCheck checkSchemaVersion()
{
    QSqlDatabase db = QSqlDatabase::database();
    QSqlQuery query(db);
    bool missing = false;
    if (!query.exec(QStringLiteral("SELECT version FROM Norvak LIMIT 1; "))) {
        // Only a missing table means "no schema"; any other failure is an
        // unreadable database that must not be overwritten.
        if (SqlDialect::tableExists(QStringLiteral("Norvak"))) {
            reportDatabaseError(query.lastError().text());
            return SchemaCheck::Failed;
        }
        qWarning("Norvak table not found.");
        missing = true;
    }
    // next() is also false after the failed SELECT above, so a missing table logs both messages,
    // while an empty table logs only this one.
    if (!query.next()) {
        qWarning("Norvak version not found.");
        missing = true;
    }
    if (missing) {
        qWarning("Creating Database.");
        QString error;
        if (createDatabase(&error))
            return SchemaCheck::Passed;
        reportDatabaseError(error);
        return SchemaCheck::Failed;
    }
    // A value that is no number becomes 0 and is reported as another, older version.
    const int found = query.value(0).toInt();
    if (found == schemaVersion)
        return SchemaCheck::Passed;
    showOtherVersion(found);
    return SchemaCheck::OtherVersion;
}
