/*
 * Gives the model's loaders one common way to run a statement, read its columns and match rows by
 * key, and checks activities for double fixing. Failures and messages are collected in the
 * caller's log and flag instead of being thrown, so loading can continue and show several problems
 * at once. Columns are looked up after a query has run and then read row by row.
 */
#include "generation/GenerationSql.h"
#include "store/DatabaseTools.h"

#include "store/DatasetTables.h"
#include "store/SqlFailure.h"

#include <QSet>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>

namespace GenerationSql {

void report(QString* log, const QString& message)
{
    *log += message + QLatin1Char('\n');
}

void reportError(QString* log, bool* error, const QString& message)
{
    report(log, message);
    *error = true;
}

bool execReported(QSqlQuery& query, const QString& statement, QString* log, bool* error)
{
    // Every result is read once, front to back; so the query need not keep
    // the rows it has read.
    query.setForwardOnly(true);
    // On failure the caller may still enter its row loop, because next() on a failed query returns
    // false at once.
    if (query.exec(statement))
        return true;
    *error = true;
    *log += sqlFailureEntry("DatabaseTools", query.lastError(), statement, true);
    return false;
}

int columnIndex(const QSqlQuery& query, const char* name)
{
    // The record describes the executed query, so before execution or after a failure no name is
    // found and the result is -1.
    return query.record().indexOf(QLatin1String(name));
}

QString textAt(const QSqlQuery& query, int column)
{
    // A database NULL becomes empty text, so the loaders treat it just like an empty string when
    // they test for missing names.
    return query.value(column).toString();
}

bool inHours(const QSqlQuery& query, int hoursColumn, const QStringList& hoursList)
{
    // The text has to match an entry exactly, including upper and lower case.
    return hoursList.contains(textAt(query, hoursColumn));
}

// Inside the parentheses the names mean the parameters, which hide the members of the same name.
// Like other column lookups, this needs an executed query.
StudentKeyColumns::StudentKeyColumns(const QSqlQuery& query, const char* lastName,
                                     const char* firstName, const char* birthday)
    : lastName(columnIndex(query, lastName)), firstName(columnIndex(query, firstName)),
      birthday(columnIndex(query, birthday))
{
}

QString StudentKeyColumns::keyOf(const QSqlQuery& query) const
{
    return studentKey(textAt(query, lastName), textAt(query, firstName), textAt(query, birthday));
}

QHash<QString, int> indexOf(const QStringList& names)
{
    QHash<QString, int> indices;
    for (int i = 0; i < names.size(); ++i) {
        // A plain insert would let the last occurrence win. For A, B, A the result is A at 0 and B
        // at 1.
        if (!indices.contains(names.at(i)))
            indices.insert(names.at(i), i);
    }
    return indices;
}

namespace {

// Compares one kind of resource, chosen by the member pointer. It shares its name with the public
// function below, and the argument types decide which one is called.
void reportTwiceFixed(const QList<activity>& activities, const QStringList& names,
                      int activity::*member, const char* message, QString* log, bool* error)
{
    if (names.isEmpty())
        return;
    QSet<QPair<int, int>> seen;
    for (const activity& item : activities) {
        const int index = item.*member;
        // An activity without this resource or without a fixed line cannot clash.
        if (index < 0 || item.fixedLine < 0)
            continue;
        const QPair<int, int> pair(index, item.fixedLine);
        if (seen.contains(pair))
            reportError(log, error,
                        DatabaseTools::tr(message).arg(names.value(index),
                                                       QString::number(item.fixedLine + 1)));
        else
            seen.insert(pair);
    }
}

} // namespace

void reportTwiceFixed(const QList<activity>& activities, const QStringList& teachers,
                      const QStringList& rooms, const QStringList& students, QString* log,
                      bool* error)
{
    // QT_TRANSLATE_NOOP only marks the text for translation; tr translates it when the clash is
    // reported. The context given here has to match the class whose tr is used.
    reportTwiceFixed(
        activities, teachers, &activity::teacher,
        QT_TRANSLATE_NOOP("DatabaseTools", "Impossible. Teacher %1 is 2 times fixed in line %2."),
        log, error);
    reportTwiceFixed(
        activities, rooms, &activity::room,
        QT_TRANSLATE_NOOP("DatabaseTools", "Impossible. Room %1 is 2 times fixed in line %2."), log,
        error);
    reportTwiceFixed(
        activities, students, &activity::student,
        QT_TRANSLATE_NOOP("DatabaseTools", "Impossible. Student %1 is 2 times fixed in line %2."),
        log, error);
}

} // namespace GenerationSql
