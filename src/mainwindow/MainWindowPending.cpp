#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QPushButton>

// The work behind these slots (the dialogs they open, the table editors,
// the help texts and the database maintenance) is not part of the program
// yet. Their buttons and actions stay disabled, and activating a cell of a
// table does nothing, as for any column without an action.

void MainWindow::disablePendingWork()
{
    for (QPushButton* button :
         {importNorvakButton, importOrvoButton, importKurs42Button, importLuPOButton,
          importUntisButton, duplicateButton, addStudentButton, addSubjectButton, addTagButton,
          hideAllSubjectsButton, showAllSubjectsButton, showHiddenSubjectsButton,
          specialShowHiddenSubjectsButton, createCoursesButton, deleteCoursesButton})
        button->setEnabled(false);
    for (QAction* action :
         {languageAction, exampleGeneratorAction, aboutAction, manualAction, licenceAction,
          dataPrivacyAction, translatorsAction, clearSettingsAction, reindexAction, vacuumAction})
        action->setEnabled(false);
}

void MainWindow::importNorvak() {}
void MainWindow::importOrvo() {}
void MainWindow::importKurs42() {}
void MainWindow::importLuPO() {}
void MainWindow::importUntis() {}
void MainWindow::duplicate() {}
void MainWindow::selectDataset() {}
void MainWindow::editDataset(int, int) {}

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

void MainWindow::selectLanguage() {}
void MainWindow::exampleGenerator() {}
void MainWindow::about() {}
void MainWindow::manual() {}
void MainWindow::licenceTerms() {}
void MainWindow::dataPrivacy() {}
void MainWindow::translators() {}
void MainWindow::clearSettings() {}
void MainWindow::reindexDatabase() {}
void MainWindow::vacuumDatabase() {}
