#include "mainwindow/MainWindow.h"

#include <QPushButton>

// The work behind these slots (the foreign imports, the table editors, adding
// rows and hiding subjects) is not part of the program yet. Their buttons and actions stay
// disabled, and activating a cell of a table does nothing, as for any column without an action.

void MainWindow::disablePendingWork()
{
    for (QPushButton* button :
         {importOrvoButton, importLuPOButton, addStudentButton, addSubjectButton, addTagButton,
          hideAllSubjectsButton, showAllSubjectsButton, showHiddenSubjectsButton,
          specialShowHiddenSubjectsButton, createCoursesButton, deleteCoursesButton})
        button->setEnabled(false);
}

void MainWindow::importOrvo() {}
void MainWindow::importLuPO() {}

void MainWindow::addStudent() {}
void MainWindow::addSubject() {}
void MainWindow::addTag() {}
void MainWindow::showAllSubjects() {}
void MainWindow::hideAllSubjects() {}

void MainWindow::editStudent(int, int) {}
void MainWindow::editHours(int, int) {}
void MainWindow::editMaxCoursesPerLine(int, int) {}
void MainWindow::editElectives(int, int) {}
void MainWindow::editCourse(int, int) {}
void MainWindow::editSubject(int, int) {}
void MainWindow::editPlanning(int, int) {}
void MainWindow::editTag(int, int) {}
void MainWindow::editElection(int, int) {}
void MainWindow::createCourses() {}
void MainWindow::deleteCourses() {}
