#include "mainwindow/PlanningTab.h"
#include "mainwindow/StudentsTab.h"
#include "mainwindow/SubjectsTab.h"
#include "mainwindow/TagsTab.h"

// The remaining table editors are not part of the program yet: activating a
// cell of such a table does nothing, as for any column without an action.

void StudentsTab::editStudent(int, int) {}
void SubjectsTab::editElectives(int, int) {}
void SubjectsTab::editSubject(int, int) {}
void PlanningTab::editPlanning(int, int) {}
void TagsTab::editTag(int, int) {}
void TagsTab::editElection(int, int) {}
