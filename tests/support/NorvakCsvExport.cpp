/*
 * Writes the tables of one dataset to csv files, driven by a table of file descriptions.
 * exportFiles() gives each file its header labels, SQL columns, table suffix and quoting; write()
 * selects those columns, formats each value through field() and hands the finished text to
 * DatabaseTools::writeFile. Queries run on the default connection, which must be open. Errors fail
 * the running test but do not stop the loop over the files.
 */
#include "support/NorvakCsvExport.h"

#include "store/DatabaseTools.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace
{

// Labels, columns and quoted are matched by position only, so a new column has to be added to all
// three at the same place.
struct ExportFile {
    const char* name;
    QStringList labels;
    QString columns;
    const char* suffix;
    QList<bool> quoted; // per field
};

QList<ExportFile> exportFiles()
{
    QStringList maxLabels{"ID", "Hours"};
    QStringList maxColumns{"id", "hours"};
    // Together with id and hours the 25 line columns make 27, the length of the quoting list for
    // this file.
    for (int k = 1; k <= 25; ++k) {
        maxLabels << QStringLiteral("Max Line %1").arg(k);
        maxColumns << QStringLiteral("line%1").arg(k);
    }
    // Quoting is set per file and not by the column's name: Hours is quoted in Courses.csv but not
    // in Elections.csv, Subjects.csv or Hours.csv.
    return {
        {"Elections.csv",
         {"ID", "Last Name", "First Name", "Birthday", "Subject", "Hours", "Tag", "Desire"},
         "id, lastName, firstName, birthday, subject, hours, tag, desire",
         "elections",
         {false, true, true, true, true, false, true, true}},
        {"Courses.csv",
         {"ID", "Course", "Subject", "Hours", "Teacher", "Room", "Tag", "Min Students",
          "Max Students", "Same Line", "Fixed Line", "Fixed Line 2"},
         "id, course, subject, hours, teacher, room, tag, minStudents, maxStudents, "
         "sameStartingTime, fixedLine, fixedLine2",
         "courses",
         {false, true, true, true, true, true, true, false, false, false, false, false}},
        {"Subjects.csv",
         {"ID", "Subject", "Hours", "Max Per Line", "Allocate Two Lines", "Force Desires",
          "Min Students", "Max Students", "Max Lower", "Max Higher"},
         "id, subject, hours, maxPerLine, allocateTwoLines, forceDesires, minStudents, "
         "maxStudents, maxLower, maxHigher",
         "subjects",
         {false, true, false, false, false, false, false, false, false, false}},
        {"Hours.csv",
         {"ID", "Hours", "Place Into", "Max Lines", "Max Subject Conflicts", "Max Course Conflicts",
          "Min Students", "Max Students", "Max Lower", "Max Higher", "Prefix", "Suffix", "Export",
          "Export2"},
         "id, hours, placeInto, maxLines, maxSubjectConflicts, maxCourseConflicts, minStudents, "
         "maxStudents, maxLower, maxHigher, prefix, suffix, export, export2",
         "hours",
         {false, false, false, false, false, false, false, false, false, false, true, true, true,
          true}},
        {"Hours_max_courses_per_line.csv", maxLabels, maxColumns.join(", "),
         "hours_max_courses_per_line", QList<bool>(27, false)},
        {"Students.csv",
         {"ID", "Last Name", "First Name", "Birthday", "Sex"},
         "id, lastName, firstName, birthday, sex",
         "students",
         {false, true, true, true, true}},
        {"Tags.csv",
         {"ID", "Tag", "Force Desires"},
         "id, tag, forceDesires",
         "tags",
         {false, true, false}},
    };
}

// Escaping is applied in both cases; the flag only adds the surrounding quotes. An empty value
// becomes "" when quoted and nothing at all otherwise.
QString field(const QString& value, bool quoted)
{
    const QString escaped = DatabaseTools::escapeCsv(value);
    return quoted ? QLatin1Char('"') + escaped + QLatin1Char('"') : escaped;
}

} // namespace

namespace NorvakCsvExport
{

void write(int datasetId, const QString& directory)
{
    for (const ExportFile& file : exportFiles()) {
        QStringList labels;
        // Header labels are quoted throughout, also above columns whose values are not.
        for (const QString& label : file.labels)
            labels << field(label, true);
        QString text = labels.join(QLatin1Char(',')) + QLatin1Char('\n');
        QSqlQuery query;
        // For dataset 3 the tags file gives "SELECT id, tag, forceDesires FROM table_3_tags; ".
        // There is no ORDER BY, so the rows come in the order the database returns them.
        const QString select = QStringLiteral("SELECT %1 FROM table_%2_%3; ")
                                   .arg(file.columns)
                                   .arg(datasetId)
                                   .arg(QLatin1String(file.suffix));
        // qFail only records the failure. A failed query yields no rows, and the file is still
        // written with its header line alone.
        if (!query.exec(select))
            QTest::qFail(qPrintable(query.lastError().text()), __FILE__, __LINE__);
        while (query.next()) {
            QStringList fields;
            // The quoting list sets how many columns are read; one that is too short would drop
            // the last columns without an error. A NULL reads as an empty text.
            for (int i = 0; i < file.quoted.size(); ++i)
                fields << field(query.value(i).toString(), file.quoted.at(i));
            text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
        }
        QString log;
        bool error = false;
        DatabaseTools::writeFile(directory, QString::fromLatin1(file.name), text, true, log,
                                 &error);
        if (error)
            QTest::qFail(qPrintable(log), __FILE__, __LINE__);
    }
}

} // namespace NorvakCsvExport
