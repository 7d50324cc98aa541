#include "store/DatasetTables.h"

#include "seams/SqlDialect.h"

namespace {

QString text(const char* name)
{
    return SqlDialect::textColumn(QString::fromLatin1(name), maxTextLength);
}

QString integer(const char* name)
{
    return SqlDialect::integerColumn(QString::fromLatin1(name));
}

QString boolean(const char* name)
{
    return QString::fromLatin1(name) + QStringLiteral(" BOOLEAN NOT NULL");
}

QStringList columns(const QString& suffix)
{
    const QString idColumn = SqlDialect::idColumn();
    if (suffix == QLatin1String("elections"))
        return {idColumn,        text("lastName"), text("firstName"), text("birthday"),
                text("subject"), integer("hours"), text("tag"),       text("desire")};
    if (suffix == QLatin1String("courses"))
        return {idColumn,
                text("subject"),
                text("course"),
                text("teacher"),
                integer("hours"),
                text("room"),
                text("tag"),
                integer("minStudents"),
                integer("maxStudents"),
                integer("minStudentsInternal"),
                integer("maxStudentsInternal"),
                integer("sameStartingTime"),
                integer("fixedLine"),
                integer("fixedLine2")};
    if (suffix == QLatin1String("subjects"))
        return {idColumn,
                text("subject"),
                integer("hours"),
                integer("maxPerLine"),
                boolean("allocateTwoLines"),
                boolean("forceDesires"),
                integer("minStudents"),
                integer("maxStudents"),
                integer("maxLower"),
                integer("maxHigher")};
    if (suffix == QLatin1String("hours"))
        return {idColumn,
                integer("hours"),
                integer("placeInto"),
                integer("maxLines"),
                integer("maxSubjectConflicts"),
                integer("maxCourseConflicts"),
                integer("minStudents"),
                integer("maxStudents"),
                integer("maxLower"),
                integer("maxHigher"),
                text("prefix"),
                text("suffix"),
                text("export"),
                text("export2")};
    if (suffix == QLatin1String("hours_max_courses_per_line")) {
        QStringList list{idColumn, integer("hours")};
        for (int line = 1; line <= 25; ++line)
            list << SqlDialect::integerColumn(QStringLiteral("line%1").arg(line));
        return list;
    }
    if (suffix == QLatin1String("students"))
        return {idColumn, text("lastName"), text("firstName"), text("birthday"), text("sex")};
    if (suffix == QLatin1String("students_not_together"))
        return {idColumn,           text("lastName1"), text("firstName1"),
                text("birthday1"),  text("sex1"),      text("lastName2"),
                text("firstName2"), text("birthday2"), text("sex2")};
    if (suffix == QLatin1String("tags"))
        return {idColumn, text("tag"), boolean("forceDesires")};
    return {};
}

} // namespace

QStringList DatasetTables::suffixes()
{
    return {QStringLiteral("elections"),
            QStringLiteral("courses"),
            QStringLiteral("subjects"),
            QStringLiteral("hours"),
            QStringLiteral("hours_max_courses_per_line"),
            QStringLiteral("students"),
            QStringLiteral("students_not_together"),
            QStringLiteral("tags")};
}

QString DatasetTables::tableName(int datasetId, const QString& suffix)
{
    return QStringLiteral("table_%1_%2").arg(datasetId).arg(suffix);
}

QString DatasetTables::createStatement(int datasetId, const QString& suffix)
{
    return SqlDialect::createTable(tableName(datasetId, suffix), columns(suffix));
}
