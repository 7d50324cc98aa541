/*
 * Runs SELECT statements on one dataset and turns their rows into maps from an id or a text to a
 * text. The public functions differ in columns, table and the small key, value and skip functions
 * they pass on; readMap does the reading for them. A skipped row that has a message adds it to the
 * log and sets the caller's error flag, yet reading goes on, so the map still holds the other
 * rows.
 */
#include "generation/LookupMaps.h"

#include "generation/GenerationSql.h"
#include "generation/GeneratorSql.h"
#include "store/DatabaseTools.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

// Callers read the result by column position, so the order in columns must match the numbers used
// in their key, value and skip functions.
QString statement(const char* columns, int datasetId, const char* suffix)
{
    return QStringLiteral("SELECT ") + QLatin1String(columns) + QStringLiteral(" FROM ") +
           GenerationSql::table(datasetId, suffix) + QStringLiteral("; ");
}

// Translates in the "QObject" context, the one the callers mark their messages with through
// QT_TRANSLATE_NOOP; under another context the translation would not be found. It runs once per
// skipped row, so ten bad rows give ten log lines.
void skipWithMessage(const char* message, QString* log, bool* error)
{
    log->append(QCoreApplication::translate("QObject", message) + QLatin1Char('\n'));
    *error = true;
}

// Reads one map: rows in query order, a later row replacing an earlier one
// with the same key. A row whose skip test holds is left out, with the
// message when there is one.
template <typename Key, typename KeyOf, typename ValueOf, typename Skip>
QMap<Key, QString> readMap(QSqlQuery& query, const QString& sql, const char* skipMessage,
                           QString* log, bool* error, KeyOf keyOf, ValueOf valueOf, Skip skip)
{
    QMap<Key, QString> map;
    execLogged(query, sql, log, error);
    while (query.next()) {
        // The test comes before the insert, so a skipped row cannot replace an earlier row with
        // the same key.
        if (skip(query)) {
            if (skipMessage)
                skipWithMessage(skipMessage, log, error);
            continue;
        }
        // Rows mostly come in ascending key order: the end is the hint.
        map.insert(map.cend(), keyOf(query), valueOf(query));
    }
    return map;
}

QString text(const QSqlQuery& query, int column)
{
    return query.value(column).toString();
}

int idOf(const QSqlQuery& query)
{
    return query.value(0).toInt();
}

// The name fields (from `first` on: last name, first name, birthday) all empty.
bool noName(const QSqlQuery& query, int first)
{
    return text(query, first).isEmpty() && text(query, first + 1).isEmpty() &&
           text(query, first + 2).isEmpty();
}

// Both blanks are put in even when a field is empty: last name "A", no first name and birthday "B"
// give "A", two blanks, "B". Text used to look up a key made here must be joined in exactly the
// same way.
QString blankJoinedName(const QSqlQuery& query, int first)
{
    return text(query, first) + QLatin1Char(' ') + text(query, first + 1) + QLatin1Char(' ') +
           text(query, first + 2);
}

// A column of the course table by course id; empty values are skipped.
QMap<int, QString> courseColumnMap(int datasetId, const char* columns, const char* skipMessage,
                                   QString* log, bool* error)
{
    // The id is column 0 and the text column 1. With a null skipMessage the empty rows drop out
    // without a message, which is how courses without a teacher or room are passed over.
    QSqlQuery query;
    return readMap<int>(
        query, statement(columns, datasetId, "courses"), skipMessage, log, error, idOf,
        [](const QSqlQuery& q) { return text(q, 1); },
        [](const QSqlQuery& q) { return text(q, 1).isEmpty(); });
}

QMap<int, QString> electionNameMap(int datasetId, QString* log, bool* error,
                                   QString (*valueOf)(const QSqlQuery&))
{
    // The id takes column 0, so the name fields start at 1 here, while the students query starts
    // them at 0.
    QSqlQuery query;
    return readMap<int>(query,
                        statement("id, lastName, firstName, birthday", datasetId, "elections"),
                        QT_TRANSLATE_NOOP("QObject", "Missing name."), log, error, idOf, valueOf,
                        [](const QSqlQuery& q) { return noName(q, 1); });
}

} // namespace

// The key is the joined name and birthday, so students who agree in all three fields share one
// entry and the last row read decides its text. An empty sex is stored without a message; only a
// row without any name field is reported.
QMap<QString, QString> DatabaseTools::studentSexMap(const int& datasetId, QString* log, bool* error)
{
    QSqlQuery query;
    return readMap<QString>(
        query, statement("lastName, firstName, birthday, sex", datasetId, "students"),
        QT_TRANSLATE_NOOP("QObject", "Missing name."), log, error,
        [](const QSqlQuery& q) { return blankJoinedName(q, 0); },
        [](const QSqlQuery& q) { return text(q, 3); },
        [](const QSqlQuery& q) { return noName(q, 0); });
}

QMap<int, QString> DatabaseTools::electionStudentNameMap(const int& datasetId, QString* log,
                                                         bool* error)
{
    return electionNameMap(datasetId, log, error,
                           [](const QSqlQuery& q) { return blankJoinedName(q, 1); });
}

QMap<int, QString> DatabaseTools::electionStudentCsvMap(const int& datasetId, QString* log,
                                                        bool* error)
{
    // The closing quote after the birthday is left to the row that uses it.
    return electionNameMap(datasetId, log, error, [](const QSqlQuery& q) {
        // The fields A, B and C give "A";"B";"C with the last quote still open.
        return QLatin1Char('"') + text(q, 1) + QStringLiteral("\";\"") + text(q, 2) +
               QStringLiteral("\";\"") + text(q, 3);
    });
}

QMap<int, QString> DatabaseTools::courseNameMap(const int& datasetId, QString* log, bool* error)
{
    return courseColumnMap(datasetId, "id, course",
                           QT_TRANSLATE_NOOP("QObject", "Missing course name."), log, error);
}

QMap<int, QString> DatabaseTools::courseTeacherMap(const int& datasetId, QString* log, bool* error)
{
    return courseColumnMap(datasetId, "id, teacher", nullptr, log, error);
}

QMap<int, QString> DatabaseTools::courseRoomMap(const int& datasetId, QString* log, bool* error)
{
    return courseColumnMap(datasetId, "id, room", nullptr, log, error);
}

QMap<int, QString> DatabaseTools::courseSubjectMap(const int& datasetId, QString* log, bool* error)
{
    return courseColumnMap(datasetId, "id, subject",
                           QT_TRANSLATE_NOOP("QObject", "Missing subject name."), log, error);
}

QMap<int, QString> DatabaseTools::courseHoursMap(const int& datasetId, QString* log, bool* error)
{
    return courseColumnMap(datasetId, "id, hours", QT_TRANSLATE_NOOP("QObject", "Missing hours."),
                           log, error);
}

// Joins two tables in memory: the first map leads from an hours value to its export text, the
// second from a course id through the course's hours value to that text.
QMap<int, QString> DatabaseTools::courseHoursExportMap(const int& datasetId, QString* log,
                                                       bool* error)
{
    QSqlQuery query;
    // This map is read to its end before the query object is used again for the courses.
    const QMap<QString, QString> exportOfHours = readMap<QString>(
        query, statement("hours, export", datasetId, "hours"),
        QT_TRANSLATE_NOOP("QObject", "Missing hour export."), log, error,
        [](const QSqlQuery& q) { return text(q, 0); },
        [](const QSqlQuery& q) { return text(q, 1); },
        [](const QSqlQuery& q) { return text(q, 1).isEmpty(); });
    // Only a course with empty hours is skipped and reported here. An hours value absent from the
    // first map gives an empty text, and the course keeps its entry with that text.
    return readMap<int>(
        query, statement("id, hours", datasetId, "courses"),
        QT_TRANSLATE_NOOP("QObject", "Missing hour export."), log, error, idOf,
        [&](const QSqlQuery& q) { return exportOfHours.value(text(q, 1)); },
        [](const QSqlQuery& q) { return text(q, 1).isEmpty(); });
}

// No row is skipped, so an hours value without an export2 text stays in the map with an empty one
// and nothing is reported for it.
QMap<QString, QString> hoursExport2Map(int datasetId, QString* log, bool* error)
{
    QSqlQuery query;
    return readMap<QString>(
        query, statement("hours, export2", datasetId, "hours"), nullptr, log, error,
        [](const QSqlQuery& q) { return text(q, 0); },
        [](const QSqlQuery& q) { return text(q, 1); }, [](const QSqlQuery&) { return false; });
}
