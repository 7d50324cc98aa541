#include "mainwindow/MainWindow.h"

#include <QPushButton>

// Until the tables are rebuilt from the database, a refresh only shows or
// hides the reminders of hidden subjects.
void MainWindow::refreshTables()
{
    const bool hidden = !hiddenSubjects.isEmpty();
    showHiddenSubjectsButton->setVisible(hidden);
    specialShowHiddenSubjectsButton->setVisible(hidden);
}
