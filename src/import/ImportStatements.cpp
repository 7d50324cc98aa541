/*
 * Builds the SQL texts that imports collect and run later; the inserts and updates made here are
 * only returned as strings. A value list such as newSubject's is passed to insert together with
 * the matching column constant, and both must agree in order and length. insert joins values as
 * they stand, so texts have to go through sqlText first, as the helpers here do.
 */
#include "import/ImportStatements.h"

#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

namespace ImportStatements {

// The order of names in these constants is a contract with the value lists: a column added or
// moved here needs the same change wherever values for it are built, or values land in the wrong
// column.
const QString studentColumns = QStringLiteral("lastName, firstName, birthday, sex");
const QString subjectColumns = QStringLiteral("subject, hours, maxPerLine, allocateTwoLines, "
                                              "forceDesires, minStudents, maxStudents, maxLower, "
                                              "maxHigher");
const QString courseColumns =
    QStringLiteral("subject, course, teacher, hours, room, tag, minStudents, maxStudents, "
                   "minStudentsInternal, maxStudentsInternal, sameStartingTime, fixedLine, "
                   "fixedLine2");
const QString hoursColumns =
    QStringLiteral("hours, placeInto, maxLines, maxSubjectConflicts, maxCourseConflicts, "
                   "minStudents, maxStudents, maxLower, maxHigher, prefix, suffix, export, "
                   "export2");

QString number(int value)
{
    return QString::number(value);
}

QString table(int datasetId, const char* suffix)
{
    return DatasetTables::tableName(datasetId, QString::fromLatin1(suffix));
}

namespace {

// "INSERT INTO <table> (<columns>) VALUES (<values>); ", with the id's
// column and value first when there is one; built in one piece, as every
// imported row makes one.
QString insertText(const QString& table, const QString* id, const QString& columns,
                   const QStringList& values)
{
    const QString intro = QStringLiteral("INSERT INTO ");
    const QString idColumn = QStringLiteral("id, ");
    const QString valuesIntro = QStringLiteral(") VALUES (");
    const QString separator = QStringLiteral(", ");
    const QString end = QStringLiteral("); ");
    // The 2 stands for the " (" after the table name. Counting a separator for each value reserves
    // slightly too much: table "t", columns "a, b" and values 1 and 2 give 38 for a text of 36
    // characters. That is harmless, as reserve only sets capacity.
    qsizetype size = intro.size() + table.size() + 2 + columns.size() + valuesIntro.size() +
                     end.size() + (id ? idColumn.size() + id->size() + separator.size() : 0);
    for (const QString& value : values)
        size += value.size() + separator.size();
    QString text;
    text.reserve(size);
    text += intro;
    text += table;
    text += QStringLiteral(" (");
    if (id)
        text += idColumn;
    text += columns;
    text += valuesIntro;
    if (id)
        text += *id;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // With an id in front, the first value needs a separator too.
        if (i > 0 || id)
            text += separator;
        text += values.at(i);
    }
    text += end;
    return text;
}

} // namespace

QString insert(const QString& table, const QString& columns, const QStringList& values)
{
    return insertText(table, nullptr, columns, values);
}

QString insertWithId(const QString& table, int id, const QString& columns,
                     const QStringList& values)
{
    const QString idText = number(id);
    return insertText(table, &idText, columns, values);
}

// Matches subjectColumns: after subject and hours come three zeros for maxPerLine,
// allocateTwoLines and forceDesires, then -1 for each of the four limits.
QStringList newSubject(const QString& subject, int hours)
{
    return {sqlText(subject), number(hours), number(0),  number(0), number(0),
            number(-1),       number(-1),    number(-1), number(-1)};
}

// Matches the thirteen names in courseColumns: six given values, then -1 for the four sizes and
// sameStartingTime, then 0 for the two fixed lines.
QStringList newCourse(const QString& subject, const QString& course, const QString& teacher,
                      int hours, const QString& room, const QString& tag)
{
    return {sqlText(subject), sqlText(course), sqlText(teacher), number(hours), sqlText(room),
            sqlText(tag),     number(-1),      number(-1),       number(-1),    number(-1),
            number(-1),       number(0),       number(0)};
}

QStringList defaultHoursRows(int datasetId, const QSet<QString>& hoursTexts)
{
    // hours, placeInto, maxLines and the suffix and export texts; the
    // limits are the same for both.
    struct DefaultRow {
        int hours;
        int maxLines;
        const char* suffix;
        const char* split;
    };
    const QString hoursTable = table(datasetId, "hours");
    QStringList rows;
    // A set holding only "3" gives one row: hours and placeInto 3, maxLines 15, conflicts 0 and
    // 999, students 10 to 35, maxLower and maxHigher 15, an empty prefix, "-GK", "2+1" and "3".
    // The last value is the hours again, but quoted as text. If neither text is in the set, the
    // list stays empty.
    for (const DefaultRow& row :
         {DefaultRow{5, 3, "-LK", "2+2+1"}, DefaultRow{3, 15, "-GK", "2+1"}})
        if (hoursTexts.contains(number(row.hours)))
            rows << insert(hoursTable, hoursColumns,
                           {number(row.hours), number(row.hours), number(row.maxLines), number(0),
                            number(999), number(10), number(35), number(15), number(15),
                            sqlText(QString()), sqlText(QString::fromLatin1(row.suffix)),
                            sqlText(QString::fromLatin1(row.split)), sqlText(number(row.hours))});
    return rows;
}

// All three values go in through one arg call, so a name such as "Plan %2" keeps its "%2"; with
// chained calls the comment would be put there.
QString yearName(int datasetId, const QString& yearName, const QString& comment)
{
    return QStringLiteral("UPDATE indexTableOfContent SET yearName = %1, comment = %2 WHERE id "
                          "=%3; ")
        .arg(sqlText(yearName), sqlText(comment), number(datasetId));
}

} // namespace ImportStatements
