#include "store/SqlFailure.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {

// The entry is translated in its caller's context, which the translation
// tools cannot follow: its texts are named here for every caller's context.
[[maybe_unused]] constexpr const char* callerContextTexts[] = {
    QT_TRANSLATE_NOOP("DatabaseTools", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("DatabaseTools", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP("QDialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("QDialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP("QMainWindow", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("QMainWindow", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP("QObject", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("QObject", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "SQL-Query: %1"),
    QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "SQL-Error: %1"),
    QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "SQL-Query: %1"),
};

} // namespace

QString sqlFailureEntry(const char* context, const QSqlError& error, const QString& statement,
                        bool labelStatement)
{
    // text() carries SQLite's own message next to the driver's.
    const QString statementLine =
        labelStatement ? QCoreApplication::translate(context, "SQL-Query: %1").arg(statement)
                       : statement;
    return QCoreApplication::translate(context, "SQL-Error: %1").arg(error.text()) +
           QStringLiteral("\n") + statementLine + QStringLiteral("\n\n");
}
