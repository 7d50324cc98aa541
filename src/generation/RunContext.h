#pragma once

#include "generation/GenerationReports.h"
#include "generation/LookupMaps.h"

#include <QString>
#include <QStringList>

class QWidget;

// Everything one generation run keeps from its start to its end; the stages
// of the run (preparation, placement, checks, reports, exports) read and
// append to it.
struct RunContext {
    int datasetId = -1;
    int maxSameSubjectsPerLine = 0;
    int restartSeconds = 300;
    bool careTeachers = false;
    bool careRooms = false;
    bool careDesiredCourses = false;
    bool benchmark = false;
    QString* log = nullptr;
    bool error = false;     // only ever set; acted on at the check points
    bool cancelled = false; // the user pressed Abort during a placement
    QWidget* progressParent = nullptr;

    LookupMaps maps;
    QString yearName;   // "unkown" when the dataset has none
    QString hoursGroup; // placeInto value of the current hours group, as text
    int lineOffset = 1; // displayed number of line 0 of the current group
    int runNumber = 0;  // placement runs made so far, over all groups

    QString checksText;
    QStringList moreThanOneConflict;
    RunReports reports;
    ExportRows exports;
};
