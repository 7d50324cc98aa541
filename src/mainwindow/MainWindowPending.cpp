#include "mainwindow/DatasetsTab.h"
#include "mainwindow/HoursTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PlanningTab.h"
#include "mainwindow/StudentsTab.h"
#include "mainwindow/SubjectsTab.h"
#include "mainwindow/TagsTab.h"

#include <QPushButton>

// The work behind these slots (the foreign imports, the table editors, adding
// rows and hiding subjects) is not part of the program yet. Their buttons and actions stay
// disabled, and activating a cell of a table does nothing, as for any column without an action.

void MainWindow::disablePendingWork()
{
    for (QPushButton* button :
         {datasetsTab->importOrvoButton, datasetsTab->importKurs42Button,
          datasetsTab->importLuPOButton, datasetsTab->importUntisButton,
          studentsTab->addStudentButton, subjectsTab->addSubjectButton, tagsTab->addTagButton,
          subjectsTab->hideAllSubjectsButton, subjectsTab->showAllSubjectsButton,
          subjectsTab->showHiddenSubjectsButton, tagsTab->specialShowHiddenSubjectsButton,
          planningTab->createCoursesButton, planningTab->deleteCoursesButton})
        button->setEnabled(false);
}

void MainWindow::importOrvo() {}
void MainWindow::importKurs42() {}
void MainWindow::importLuPO() {}
void MainWindow::importUntis() {}

void StudentsTab::addStudent() {}
void SubjectsTab::addSubject() {}
void TagsTab::addTag() {}
void SubjectsTab::showAllSubjects() {}
void SubjectsTab::hideAllSubjects() {}

void StudentsTab::editStudent(int, int) {}
void HoursTab::editHours(int, int) {}
void HoursTab::editMaxCoursesPerLine(int, int) {}
void SubjectsTab::editElectives(int, int) {}
void PlanningTab::editCourse(int, int) {}
void SubjectsTab::editSubject(int, int) {}
void PlanningTab::editPlanning(int, int) {}
void TagsTab::editTag(int, int) {}
void TagsTab::editElection(int, int) {}
void PlanningTab::createCourses() {}
void PlanningTab::deleteCourses() {}
