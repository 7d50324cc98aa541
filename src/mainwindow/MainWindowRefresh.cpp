#include "mainwindow/MainWindow.h"

#include "mainwindow/RefreshRun.h"

void MainWindow::refreshTables()
{
    ViewWidgets widgets;
    widgets.window = this;
    widgets.datasetsTable = datasetsTable;
    widgets.studentsTable = studentsTable;
    widgets.subjectsTable = subjectsTable;
    widgets.electivesTable = electivesTable;
    widgets.hoursTable = hoursTable;
    widgets.maxCoursesPerLineTable = maxCoursesPerLineTable;
    widgets.planningTable = planningTable;
    widgets.coursesTable = coursesTable;
    widgets.tagsTable = tagsTable;
    widgets.electionsTable = electionsTable;
    widgets.hoursSumLabel = hoursSumLabel;
    widgets.showHiddenSubjectsButton = showHiddenSubjectsButton;
    widgets.specialShowHiddenSubjectsButton = specialShowHiddenSubjectsButton;
    widgets.maxSameSubjectsSpinBox = maxSameSubjectsSpinBox;
    widgets.targetMaxAverageSpinBox = targetMaxAverageSpinBox;
    RefreshRun::refresh(widgets, currentDataset, hiddenSubjects);
}
