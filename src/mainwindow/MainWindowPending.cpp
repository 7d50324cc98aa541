#include "mainwindow/DatasetsTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PlanningTab.h"
#include "mainwindow/StudentsTab.h"
#include "mainwindow/SubjectsTab.h"
#include "mainwindow/TagsTab.h"

#include <QPushButton>

// The work behind these slots (the Kurs42 and Untis imports and the remaining
// table editors) is not part of the program yet. Their buttons stay disabled,
// and activating a cell of such a table does nothing, as for any column
// without an action.

void MainWindow::disablePendingWork()
{
    for (QPushButton* button : {datasetsTab->importKurs42Button, datasetsTab->importUntisButton})
        button->setEnabled(false);
}

void MainWindow::importKurs42() {}
void MainWindow::importUntis() {}

void StudentsTab::editStudent(int, int) {}
void SubjectsTab::editElectives(int, int) {}
void SubjectsTab::editSubject(int, int) {}
void PlanningTab::editPlanning(int, int) {}
void TagsTab::editTag(int, int) {}
void TagsTab::editElection(int, int) {}
