#pragma once

#include "mainwindow/RefreshContext.h"
#include "mainwindow/RefreshSteps.h"

#include <QSet>
#include <QString>

class DatasetsTab;
class GenerateTab;
class HoursTab;
class PlanningTab;
class StudentsTab;
class SubjectsTab;
class TagsTab;
class QWidget;

// The tabs of the main window whose tables a refresh rebuilds.
struct WindowTabs {
    QWidget* window = nullptr;
    DatasetsTab* datasets = nullptr;
    StudentsTab* students = nullptr;
    SubjectsTab* subjects = nullptr;
    HoursTab* hours = nullptr;
    PlanningTab* planning = nullptr;
    TagsTab* tags = nullptr;
};

// One run of the rebuild of all tables of the main window from the current
// dataset, with its repairs and the insertion of missing rows. Each tab
// fills its own tables; what one step hands to a later one is the result of
// the one and a parameter of the other.
class RefreshRun {
public:
    // Rebuilds every table; runs again (up to three nested runs) after it
    // inserted missing rows. May make the first dataset current.
    static void refresh(const WindowTabs& tabs, int& currentDataset,
                        const QSet<QString>& hiddenSubjects);

    // The Orvo lesson split of an hours value ("2+2+1"), for 1 to 99.
    static QString hoursSplit(int hours);

private:
    RefreshRun(const WindowTabs& tabs, int& currentDataset, const QSet<QString>& hiddenSubjects,
               int depth);

    // Runs all steps; true when rows were inserted and the run must repeat.
    bool execute();

    void startFrame();
    bool closeRun(const MissingRows& rows);
    void reportUnsplitHours(const MissingRows& rows);
    bool insertMissingHours(const MissingRows& rows);
    bool insertMissingMaxCourses(const MissingRows& rows);
    bool insertMissingTags(const MissingRows& rows);

    const WindowTabs& tabs;
    RefreshContext context;
    const int depth;
};
