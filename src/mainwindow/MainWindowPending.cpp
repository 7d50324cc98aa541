#include "mainwindow/DatasetsTab.h"
#include "mainwindow/MainWindow.h"

#include <QPushButton>

// The Kurs42 and Untis imports are not part of the program yet: their
// buttons stay disabled.

void MainWindow::disablePendingWork()
{
    for (QPushButton* button : {datasetsTab->importKurs42Button, datasetsTab->importUntisButton})
        button->setEnabled(false);
}

void MainWindow::importKurs42() {}
void MainWindow::importUntis() {}
