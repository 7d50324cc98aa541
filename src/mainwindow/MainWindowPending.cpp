#include "mainwindow/DatasetsTab.h"
#include "mainwindow/MainWindow.h"

#include <QPushButton>

// The foreign imports are not part of the program yet: their buttons stay
// disabled.

void MainWindow::disablePendingWork()
{
    for (QPushButton* button : {datasetsTab->importOrvoButton, datasetsTab->importKurs42Button,
                                datasetsTab->importLuPOButton, datasetsTab->importUntisButton})
        button->setEnabled(false);
}

void MainWindow::importOrvo() {}
void MainWindow::importKurs42() {}
void MainWindow::importLuPO() {}
void MainWindow::importUntis() {}
