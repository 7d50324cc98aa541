/*
 * Forwards the window's slots to the tabs, so that signals can be connected to the window while
 * the work stays in the tab classes. Row and column are passed on unchanged and are not checked
 * here, so the range of a cell is a matter for the tab. The tab pointers are used without a null
 * check, which means the tabs must exist before any of these slots can run.
 */
#include "mainwindow/DatasetsTab.h"
#include "mainwindow/GenerateTab.h"
#include "mainwindow/HoursTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PlanningTab.h"
#include "mainwindow/StudentsTab.h"
#include "mainwindow/SubjectsTab.h"
#include "mainwindow/TagsTab.h"

// The window's slots of the tabs' work: each hands over to the tab that owns it.

void MainWindow::newDataset()
{
    datasetsTab->newDataset();
}

void MainWindow::duplicate()
{
    datasetsTab->duplicate();
}

void MainWindow::editDataset(int row, int column)
{
    datasetsTab->editDataset(row, column);
}

void MainWindow::addStudent()
{
    studentsTab->addStudent();
}

void MainWindow::editStudent(int row, int column)
{
    studentsTab->editStudent(row, column);
}

void MainWindow::addSubject()
{
    subjectsTab->addSubject();
}

void MainWindow::showAllSubjects()
{
    subjectsTab->showAllSubjects();
}

void MainWindow::hideAllSubjects()
{
    subjectsTab->hideAllSubjects();
}

void MainWindow::editSubject(int row, int column)
{
    subjectsTab->editSubject(row, column);
}

void MainWindow::editElectives(int row, int column)
{
    subjectsTab->editElectives(row, column);
}

void MainWindow::editHours(int row, int column)
{
    hoursTab->editHours(row, column);
}

void MainWindow::editMaxCoursesPerLine(int row, int column)
{
    hoursTab->editMaxCoursesPerLine(row, column);
}

void MainWindow::editPlanning(int row, int column)
{
    planningTab->editPlanning(row, column);
}

void MainWindow::editCourse(int row, int column)
{
    planningTab->editCourse(row, column);
}

void MainWindow::createCourses()
{
    planningTab->createCourses();
}

void MainWindow::deleteCourses()
{
    planningTab->deleteCourses();
}

void MainWindow::addTag()
{
    tagsTab->addTag();
}

void MainWindow::editTag(int row, int column)
{
    tagsTab->editTag(row, column);
}

void MainWindow::editElection(int row, int column)
{
    tagsTab->editElection(row, column);
}

void MainWindow::generate()
{
    // This is the one slot that does work of its own before forwarding. The export check marks
    // live in the actions, so they are copied into currentSettings first; generation started the
    // other way round would run with choices from an earlier copy.
    storeExportChoices();
    generateTab->generate();
}
