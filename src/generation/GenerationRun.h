#pragma once

#include <QString>

class QWidget;

// What the latest run achieved, over all its hours groups: for the
// benchmark and for tests.
struct RunSummary {
    int placementRuns = 0;
    int placed = 0;     // activities with a line and a course at their group's end
    int activities = 0; // activities of the groups that were prepared
    bool checksEmpty = true;
    bool finished = false; // false when the run ended at a check point
};
const RunSummary& lastRunSummary();

// Generates every hours group of the dataset and returns the final random
// state as decimal text (the next seed). The progress dialogs of the
// placement are window-modal over progressParent when one is given.
QString runGenerator(int datasetId, const QString& seedText, int maxSameSubjectsPerLine,
                     int restartSeconds, bool careTeachers, bool careRooms, bool careDesiredCourses,
                     bool benchmark, QString* log, QWidget* progressParent = nullptr);
