/*
 * Writes a dataset's tables as comma-separated texts, driven by a description instead of code for
 * each table. csvFiles lists every file with its table and columns, csvFileText turns one entry
 * into a SELECT and formats the result, and norvakCsvFiles goes through the list until a statement
 * fails. The column list decides the SELECT, the header and the row alike, so a column is added or
 * moved in one place.
 */
#include "generation/ExportNorvakCsv.h"

#include "generation/ExportFields.h"
#include "generation/GeneratorSql.h"

#include <QList>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The name goes into the SELECT and the label into the header line. The quoted flag concerns the
// values only; labels are put in quotes either way.
struct CsvColumn {
    QString name;
    QString label;
    bool quoted;
};

// The suffix completes the table name: "hours" with dataset 7 reads from table_7_hours.
struct CsvFile {
    QString fileName;
    QString tableSuffix;
    QList<CsvColumn> columns;
};

// Describes a column and formats nothing yet; the ExportFields function of the same name is
// applied later, per value.
CsvColumn bare(const char* name, const char* label)
{
    return {QString::fromLatin1(name), QString::fromLatin1(label), false};
}

CsvColumn quoted(const char* name, const char* label)
{
    return {QString::fromLatin1(name), QString::fromLatin1(label), true};
}

// Gives 27 columns: id, hours and line1 to line25. The table must have all 25 line columns, since
// a single unknown name makes the whole SELECT fail.
QList<CsvColumn> maxCoursesPerLineColumns()
{
    QList<CsvColumn> columns{bare("id", "ID"), bare("hours", "Hours")};
    for (int line = 1; line <= 25; ++line)
        columns << CsvColumn{QStringLiteral("line%1").arg(line),
                             QStringLiteral("Max Line %1").arg(line), false};
    return columns;
}

// The files in the order they are written. Courses.csv keeps its teacher and
// tag in quotes too, so that names with separators or quotes read back
// unchanged; its hours stay quoted as other readers expect.
QList<CsvFile> csvFiles()
{
    return {
        {"Elections.csv",
         "elections",
         {bare("id", "ID"), quoted("lastName", "Last Name"), quoted("firstName", "First Name"),
          quoted("birthday", "Birthday"), quoted("subject", "Subject"), bare("hours", "Hours"),
          quoted("tag", "Tag"), quoted("desire", "Desire")}},
        {"Courses.csv",
         "courses",
         {bare("id", "ID"), quoted("course", "Course"), quoted("subject", "Subject"),
          quoted("hours", "Hours"), quoted("teacher", "Teacher"), quoted("room", "Room"),
          quoted("tag", "Tag"), bare("minStudents", "Min Students"),
          bare("maxStudents", "Max Students"), bare("sameStartingTime", "Same Line"),
          bare("fixedLine", "Fixed Line"), bare("fixedLine2", "Fixed Line 2")}},
        {"Subjects.csv",
         "subjects",
         {bare("id", "ID"), quoted("subject", "Subject"), bare("hours", "Hours"),
          bare("maxPerLine", "Max Per Line"), bare("allocateTwoLines", "Allocate Two Lines"),
          bare("forceDesires", "Force Desires"), bare("minStudents", "Min Students"),
          bare("maxStudents", "Max Students"), bare("maxLower", "Max Lower"),
          bare("maxHigher", "Max Higher")}},
        {"Hours.csv",
         "hours",
         {bare("id", "ID"), bare("hours", "Hours"), bare("placeInto", "Place Into"),
          bare("maxLines", "Max Lines"), bare("maxSubjectConflicts", "Max Subject Conflicts"),
          bare("maxCourseConflicts", "Max Course Conflicts"), bare("minStudents", "Min Students"),
          bare("maxStudents", "Max Students"), bare("maxLower", "Max Lower"),
          bare("maxHigher", "Max Higher"), quoted("prefix", "Prefix"), quoted("suffix", "Suffix"),
          quoted("export", "Export"), quoted("export2", "Export2")}},
        {"Hours_max_courses_per_line.csv", "hours_max_courses_per_line",
         maxCoursesPerLineColumns()},
        {"Students.csv",
         "students",
         {bare("id", "ID"), quoted("lastName", "Last Name"), quoted("firstName", "First Name"),
          quoted("birthday", "Birthday"), quoted("sex", "Sex")}},
        {"Tags.csv",
         "tags",
         {bare("id", "ID"), quoted("tag", "Tag"), bare("forceDesires", "Force Desires")}},
    };
}

// Column names and suffix enter the statement unquoted, so they have to be plain SQL identifiers.
QString csvFileText(int datasetId, const CsvFile& file, QString& log, bool* error)
{
    QStringList names, labels;
    for (const CsvColumn& column : file.columns) {
        names << column.name;
        labels << column.label;
    }
    const QString statement = QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) +
                              QStringLiteral(" FROM table_") + QString::number(datasetId) +
                              QLatin1Char('_') + file.tableSuffix + QStringLiteral("; ");
    QSqlQuery query;
    execLogged(query, statement, &log, error);
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < file.columns.size(); ++i) {
            // Values are read by position, which fits because the SELECT names the columns in the
            // order of file.columns. A NULL becomes an empty text.
            const QString value = query.value(i).toString();
            fields << (file.columns[i].quoted ? ExportFields::quoted(value)
                                              : ExportFields::bare(value));
        }
        rows << fields.join(QLatin1Char(','));
    }
    return ExportFields::fileText(ExportFields::header(labels, QStringLiteral(",")), rows);
}

} // namespace

QList<TextFile> norvakCsvFiles(int datasetId, QString& log, bool* error)
{
    QList<TextFile> files;
    bool failed = false;
    for (const CsvFile& file : csvFiles()) {
        // The text is appended before the flag is looked at; on failure the empty list returned
        // below discards it together with the files read earlier.
        files.append({file.fileName, csvFileText(datasetId, file, log, &failed), true});
        if (failed) {
            *error = true;
            return {};
        }
    }
    return files;
}
