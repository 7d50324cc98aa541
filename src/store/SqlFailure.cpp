/*
 * Turns the error of an SQL statement into text for the user and tells a lost connection from a
 * statement that merely failed. The log entry carries the statement and the short text leaves it
 * out; both ask isConnectionLost() and add the same note when it holds. The functions keep no
 * state between calls. Texts are looked up in the translation context the caller passes, and one
 * without a translation there appears in English.
 */
#include "store/SqlFailure.h"

#include "seams/SqlDialect.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QStringList>

namespace {

// The client library's codes of a connection that failed: cannot connect
// (2002, 2003), server gone away (2006), connection lost (2013, 2055) and
// the session killed by the server (1927), or the server shutting down
// (1053).
const QStringList lostConnectionCodes = {
    QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2006"), QStringLiteral("2013"),
    QStringLiteral("2055"), QStringLiteral("1927"), QStringLiteral("1053")};

// The entry is translated in its caller's context, which the translation
// tools cannot follow: its texts are named here for every caller's context.
[[maybe_unused]] constexpr const char* callerContextTexts[] = {
    QT_TRANSLATE_NOOP("DatabaseTools", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("DatabaseTools", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP(
        "DatabaseTools",
        "The connection to the database was lost. Please restart Norvak to connect to it again."),
    QT_TRANSLATE_NOOP("QDialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("QDialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP(
        "QDialog",
        "The connection to the database was lost. Please restart Norvak to connect to it again."),
    QT_TRANSLATE_NOOP("QMainWindow", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("QMainWindow", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP(
        "QMainWindow",
        "The connection to the database was lost. Please restart Norvak to connect to it again."),
    QT_TRANSLATE_NOOP("QObject", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("QObject", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP(
        "QObject",
        "The connection to the database was lost. Please restart Norvak to connect to it again."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP(
        "ImportKurs42Dialog",
        "The connection to the database was lost. Please restart Norvak to connect to it again."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP(
        "ImportLuPODialog",
        "The connection to the database was lost. Please restart Norvak to connect to it again."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP(
        "ImportNorvakDialog",
        "The connection to the database was lost. Please restart Norvak to connect to it again."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP(
        "ImportOrvoDialog",
        "The connection to the database was lost. Please restart Norvak to connect to it again."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP(
        "ImportUntisDialog",
        "The connection to the database was lost. Please restart Norvak to connect to it again."),
    QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP(
        "ExampleGeneratorDialog",
        "The connection to the database was lost. Please restart Norvak to connect to it again."),
};

} // namespace

// With labelStatement off the statement stands bare on its line; the rest of the entry is the
// same.
QString sqlFailureEntry(const char* context, const QSqlError& error, const QString& statement,
                        bool labelStatement)
{
    // text() carries SQLite's own message next to the driver's.
    const QString statementLine =
        labelStatement ? QCoreApplication::translate(context, "SQL-Query: %1").arg(statement)
                       : statement;
    // Each text gets its single arg() before the pieces are joined, so a "%1" inside an error
    // message or a statement is not taken for a placeholder.
    QString entry = QCoreApplication::translate(context, "SQL-Error: %1").arg(error.text()) +
                    QStringLiteral("\n") + statementLine + QStringLiteral("\n");
    // The note goes in before the closing line break, so it stays part of this entry and does not
    // run into the next one.
    if (isConnectionLost(error))
        entry += connectionLostNote(context) + QStringLiteral("\n");
    // This last break leaves an empty line between entries that are appended to one log. Around
    // the inserted texts an ordinary entry has three line breaks, and one with the note has four.
    return entry + QStringLiteral("\n");
}

// Unlike the log entry this text ends without a line break, so a caller that appends it to a log
// has to add its own.
QString sqlErrorText(const char* context, const QSqlError& error)
{
    const QString text = QCoreApplication::translate(context, "SQL-Error: %1").arg(error.text());
    return isConnectionLost(error) ? text + QStringLiteral("\n") + connectionLostNote(context)
                                   : text;
}

QString connectionLostNote(const char* context)
{
    // The two literals join into one string, which is the lookup key of the translation. It must
    // match the text marked in callerContextTexts character for character, so a change here has to
    // be made there for every context too.
    return QCoreApplication::translate(context, "The connection to the database was lost. Please "
                                                "restart Norvak to connect to it again.");
}

// The driver gives the code as text, hence the list of strings. On MariaDB 2013 counts as lost,
// while 1062, a duplicate key, is a failure of the statement alone. An error without a code is not
// in the list and counts as the statement's. StatementFailures::add() passes the answer on to tell
// its caller whether to continue, so a code added to the list also ends runs early.
bool isConnectionLost(const QSqlError& error)
{
    // SQLite's extended result codes are other numbers of the same range.
    return SqlDialect::isMariadb() && lostConnectionCodes.contains(error.nativeErrorCode());
}
