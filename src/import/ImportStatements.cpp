#include "import/ImportStatements.h"

#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

namespace ImportStatements {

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

QString insert(const QString& table, const QString& columns, const QStringList& values)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3); ")
        .arg(table, columns, values.join(QStringLiteral(", ")));
}

QString insertWithId(const QString& table, int id, const QString& columns,
                     const QStringList& values)
{
    return insert(table, QStringLiteral("id, ") + columns, QStringList{number(id)} + values);
}

QStringList newSubject(const QString& subject, int hours)
{
    return {sqlText(subject), number(hours), number(0),  number(0), number(0),
            number(-1),       number(-1),    number(-1), number(-1)};
}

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

QString yearName(int datasetId, const QString& yearName, const QString& comment)
{
    return QStringLiteral("UPDATE indexTableOfContent SET yearName = %1, comment = %2 WHERE id "
                          "=%3; ")
        .arg(sqlText(yearName), sqlText(comment), number(datasetId));
}

} // namespace ImportStatements
