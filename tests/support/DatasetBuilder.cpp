/*
 * Turns row structs into INSERT statements for the tables of one dataset and runs them through
 * DatabaseFixture::exec, so the default connection and the index table must be there before the
 * first builder. The public constructor makes the index row and the tables, while reopen only
 * keeps the id. The row methods derive the table name from that id and return the builder, so
 * calls can be chained. A refused row fails the test, but the chain goes on with the next call.
 */
#include "support/DatasetBuilder.h"

#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "support/DatabaseFixture.h"

namespace {

// Gives a complete SQL literal with its quotes, so the statements put none around their markers.
// An empty or null text is stored as a text, not as NULL.
QString quoted(const QString& text)
{
    return QLatin1Char('\'') + DatabaseTools::escapeSql(text) + QLatin1Char('\'');
}

// Makes integers strings, so that they fit into the same lists and arg calls as the quoted texts.
QString number(int value)
{
    return QString::number(value);
}

} // namespace

DatasetBuilder::DatasetBuilder(int id, const QString& yearName, const QString& comment) : m_id(id)
{
    // The id is filled in first, then both texts in a single arg call: replaced one after the
    // other, a "%3" inside the year name would be taken for the next marker. Date and time are
    // constants, so the row does not depend on when the test runs.
    DatabaseFixture::exec(QStringLiteral("INSERT INTO indexTableOfContent (id, importDate, "
                                         "importTime, yearName, comment) VALUES (%1, "
                                         "'2026-12-27', '10:00:00', %2, %3); ")
                              .arg(id)
                              .arg(quoted(yearName), quoted(comment)));
    // The suffixes come from the program's own list, so a table added there is created here as
    // well.
    for (const QString& suffix : DatasetTables::suffixes())
        DatabaseFixture::exec(DatasetTables::createStatement(id, suffix));
}

DatasetBuilder DatasetBuilder::reopen(int id)
{
    // Existing merely selects the private constructor, which runs no SQL. A missing dataset shows
    // up only when the first row is inserted.
    return DatasetBuilder(id, Existing{});
}

QString DatasetBuilder::table(const char* suffix) const
{
    return DatasetTables::tableName(m_id, QString::fromLatin1(suffix));
}

DatasetBuilder& DatasetBuilder::student(const StudentRow& row)
{
    DatabaseFixture::exec(
        QStringLiteral(
            "INSERT INTO %1 (lastName, firstName, birthday, sex) VALUES (%2, %3, %4, %5)")
            .arg(table("students"), quoted(row.lastName), quoted(row.firstName),
                 quoted(row.birthday), quoted(row.sex)));
    return *this;
}

DatasetBuilder& DatasetBuilder::election(const ElectionRow& row)
{
    // The row carries no student id, only last name, first name and birthday; sex is not among its
    // columns.
    DatabaseFixture::exec(
        QStringLiteral("INSERT INTO %1 (lastName, firstName, birthday, subject, hours, tag, "
                       "desire) VALUES (%2, %3, %4, %5, %6, %7, %8)")
            .arg(table("elections"), quoted(row.lastName), quoted(row.firstName),
                 quoted(row.birthday), quoted(row.subject), number(row.hours), quoted(row.tag),
                 quoted(row.desire)));
    return *this;
}

DatasetBuilder& DatasetBuilder::course(const CourseRow& row)
{
    // The values must stay in the order of the column names in the statement below. They are
    // joined into one text for the marker %2, so a new column needs an entry in both places.
    const QStringList values{quoted(row.subject),
                             quoted(row.course),
                             quoted(row.teacher),
                             number(row.hours),
                             quoted(row.room),
                             quoted(row.tag),
                             number(row.minStudents),
                             number(row.maxStudents),
                             number(row.minStudentsInternal),
                             number(row.maxStudentsInternal),
                             number(row.sameStartingTime),
                             number(row.fixedLine),
                             number(row.fixedLine2)};
    DatabaseFixture::exec(
        QStringLiteral("INSERT INTO %1 (subject, course, teacher, hours, room, tag, minStudents, "
                       "maxStudents, minStudentsInternal, maxStudentsInternal, sameStartingTime, "
                       "fixedLine, fixedLine2) VALUES (%2)")
            .arg(table("courses"), values.join(QStringLiteral(", "))));
    return *this;
}

DatasetBuilder& DatasetBuilder::subject(const SubjectRow& row)
{
    // Same scheme as for courses: nine values in column order, with the two flags stored as 1 or
    // 0.
    const QStringList values{quoted(row.subject),
                             number(row.hours),
                             number(row.maxPerLine),
                             number(row.allocateTwoLines ? 1 : 0),
                             number(row.forceDesires ? 1 : 0),
                             number(row.minStudents),
                             number(row.maxStudents),
                             number(row.maxLower),
                             number(row.maxHigher)};
    DatabaseFixture::exec(
        QStringLiteral("INSERT INTO %1 (subject, hours, maxPerLine, allocateTwoLines, "
                       "forceDesires, minStudents, maxStudents, maxLower, maxHigher) VALUES (%2)")
            .arg(table("subjects"), values.join(QStringLiteral(", "))));
    return *this;
}

DatasetBuilder& DatasetBuilder::hours(const HoursRow& row)
{
    const QStringList values{number(row.hours),
                             number(row.placeInto == 0 ? row.hours : row.placeInto),
                             number(row.maxLines),
                             number(row.maxSubjectConflicts),
                             number(row.maxCourseConflicts),
                             number(row.minStudents),
                             number(row.maxStudents),
                             number(row.maxLower),
                             number(row.maxHigher),
                             quoted(row.prefix),
                             quoted(row.suffix),
                             quoted(row.exportText),
                             quoted(row.export2)};
    DatabaseFixture::exec(
        QStringLiteral("INSERT INTO %1 (hours, placeInto, maxLines, maxSubjectConflicts, "
                       "maxCourseConflicts, minStudents, maxStudents, maxLower, maxHigher, prefix, "
                       "suffix, export, export2) VALUES (%2)")
            .arg(table("hours"), values.join(QStringLiteral(", "))));
    return *this;
}

DatasetBuilder& DatasetBuilder::maxCoursesPerLine(int hours, const QList<int>& lines)
{
    // Both lists start with the hours and grow in step, so column and value stay paired at 26
    // entries each.
    QStringList columns{QStringLiteral("hours")};
    QStringList values{number(hours)};
    for (int line = 1; line <= 25; ++line) {
        columns << QStringLiteral("line%1").arg(line);
        // Lines count from 1 and the list from 0: for {2, 3}, line1 gets 2, line2 gets 3 and line3
        // to line25 get -1. Entries after the 25th are ignored.
        values << number(line <= lines.size() ? lines.at(line - 1) : -1);
    }
    DatabaseFixture::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(table("hours_max_courses_per_line"),
                                   columns.join(QStringLiteral(", ")),
                                   values.join(QStringLiteral(", "))));
    return *this;
}

DatasetBuilder& DatasetBuilder::notTogether(const StudentRow& first, const StudentRow& second)
{
    // The pair is stored once, in the order given, with no second row for the reverse. The table
    // name and the eight values fill %1 to %9 in one pass.
    DatabaseFixture::exec(
        QStringLiteral("INSERT INTO %1 (lastName1, firstName1, birthday1, sex1, lastName2, "
                       "firstName2, birthday2, sex2) VALUES (%2, %3, %4, %5, %6, %7, %8, %9)")
            .arg(table("students_not_together"), quoted(first.lastName), quoted(first.firstName),
                 quoted(first.birthday), quoted(first.sex), quoted(second.lastName),
                 quoted(second.firstName), quoted(second.birthday), quoted(second.sex)));
    return *this;
}

DatasetBuilder& DatasetBuilder::tag(const QString& tag, bool forceDesires)
{
    DatabaseFixture::exec(QStringLiteral("INSERT INTO %1 (tag, forceDesires) VALUES (%2, %3)")
                              .arg(table("tags"), quoted(tag), number(forceDesires ? 1 : 0)));
    return *this;
}

DatasetBuilder& DatasetBuilder::studentWithElections(const StudentRow& row,
                                                     const QList<QPair<QString, int>>& subjects)
{
    // The student is inserted first, then the elections in list order with empty tag and desire.
    // An empty list leaves a student without elections.
    student(row);
    for (const auto& [subjectName, hoursValue] : subjects)
        election({row.lastName, row.firstName, row.birthday, subjectName, hoursValue, {}, {}});
    return *this;
}
