#include "mainwindow/MainWindow.h"

#include <QPushButton>

// The work behind these slots (the foreign imports and the remaining table
// editors) is not part of the program yet. Their buttons stay disabled, and
// activating a cell of such a table does nothing, as for any column without
// an action.

void MainWindow::disablePendingWork()
{
    for (QPushButton* button :
         {importOrvoButton, importKurs42Button, importLuPOButton, importUntisButton})
        button->setEnabled(false);
}

void MainWindow::importOrvo() {}
void MainWindow::importKurs42() {}
void MainWindow::importLuPO() {}
void MainWindow::importUntis() {}

void MainWindow::editStudent(int, int) {}
void MainWindow::editElectives(int, int) {}
void MainWindow::editSubject(int, int) {}
void MainWindow::editPlanning(int, int) {}
void MainWindow::editTag(int, int) {}
void MainWindow::editElection(int, int) {}
