/*
 * Pairs the report texts already gathered in the run with fixed file names, without any query of
 * its own and therefore without an error flag.
 */
#include "generation/ExportNorvakText.h"

#include "generation/RunContext.h"

#include <QPair>

QList<TextFile> norvakTextFiles(const RunContext& run)
{
    // Sections held as lists are joined with nothing in between, so their entries must bring their
    // own line breaks.
    const RunReports& report = run.reports;
    // Only the sections' texts: the log's headings and counts stay out.
    const QList<QPair<QString, QString>> sections{
        {"Checks.txt", run.checksText},
        {"Conflicts.txt", report.subjectConflictText},
        {"Students with more than one subject conflict.txt",
         run.moreThanOneConflict.join(QString())},
        {"Students with course conflicts.txt", report.courseConflicts.join(QString())},
        {"Lines.txt", report.linesText},
        {"Spread of course size.txt", report.courseSizeSpread.join(QString())},
        {"List of courses (Sorted by line).txt", report.coursesByLine.join(QString())},
        {"List of courses (Sorted by course name).txt", report.coursesByName.join(QString())},
        {"List of students (Sorted by student).txt", report.studentsByStudent.join(QString())},
        {"List of students (Sorted by course).txt", report.studentsByCourse.join(QString())},
        {"List of teachers (Sorted by line).txt", report.teachersByLine.join(QString())},
        {"List of rooms (Sorted by line).txt", report.roomsByLine.join(QString())},
    };
    QList<TextFile> files;
    // A section without text still gets its file, so the returned list has the same names in the
    // same order for every run.
    for (const auto& [fileName, text] : sections)
        files.append({fileName, text, true});
    return files;
}
