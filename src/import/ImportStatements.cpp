#include "import/ImportStatements.h"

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

QString number(int value)
{
    return QString::number(value);
}

QString insert(const QString& table, const QString& columns, const QStringList& values)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3); ")
        .arg(table, columns, values.join(QStringLiteral(", ")));
}

QStringList newSubject(const QString& subject, int hours)
{
    return {sqlText(subject), number(hours), number(0),  number(0), number(0),
            number(-1),       number(-1),    number(-1), number(-1)};
}

QString yearName(int datasetId, const QString& yearName, const QString& comment)
{
    return QStringLiteral("UPDATE indexTableOfContent SET yearName = %1, comment = %2 WHERE id "
                          "=%3; ")
        .arg(sqlText(yearName), sqlText(comment), number(datasetId));
}

} // namespace ImportStatements
