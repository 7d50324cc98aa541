/*
 * Starts a full table refresh by handing RefreshRun the window, six of its tabs, the current
 * dataset and the hidden subjects.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/RefreshRun.h"

void MainWindow::refreshTables()
{
    RefreshRun::refresh({.window = this,
                         .datasets = datasetsTab,
                         .students = studentsTab,
                         .subjects = subjectsTab,
                         .hours = hoursTab,
                         .planning = planningTab,
                         .tags = tagsTab},
                        currentDataset, hiddenSubjects);
}
