#pragma once

// The result report and the export stage of a generation run. The run calls
// these at fixed points (see runGenerator); the placement of the current
// hours group is still in generatorState when the per-group functions run.

#include <QString>
#include <QStringList>

struct RunContext;

// Run-wide report texts and lists; created empty when the run starts and
// gathered over all hours groups.
struct RunReports {
    QString linesText;
    QString subjectConflictText;
    QStringList courseConflicts;
    QStringList courseSizeSpread;
    QStringList coursesByLine;
    QStringList coursesByName;
    QStringList studentsByStudent;
    QStringList studentsByCourse;
    QStringList teachersByLine;
    QStringList roomsByLine;
};

// Run-wide export rows gathered per hours group and written after the last.
struct ExportRows {
    QStringList orvoStudents;
    QStringList orvoActivities;
    QStringList kurs42Blockplan;
    QStringList kurs42Kursbelegung;
    QStringList kurs42Schienen;
};

// Per hours group, outside benchmark mode, after the placement runs.
void reportGroupResult(RunContext& run);
// Per hours group, outside benchmark mode, when the Orvo export is switched on.
void gatherOrvoRows(RunContext& run);
// Per hours group, outside benchmark mode, when the Kurs42 export is switched on.
void gatherKurs42LinePlanRows(RunContext& run);
// After the last hours group: the elapsed-time line, the checks, the
// subject-conflict text and, outside benchmark mode, the report sections.
void appendRunReport(RunContext& run, double elapsedSeconds);
// After the report, outside benchmark mode: every switched-on export.
void writeExports(RunContext& run);
