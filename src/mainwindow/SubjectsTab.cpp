/*
 * Builds two pages, one for adding and listing subjects and one for the matrix of electives. The
 * constructor creates both, and the refresh steps depend on that: they use the two tables and the
 * spin box for the global maximum without checking for null. The subjects table has fixed columns,
 * while the matrix starts without any.
 */
#include "mainwindow/SubjectsTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TabWidgets.h"
#include "mainwindow/TableColumns.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace TabWidgets;

// The host is kept as a reference, so it has to outlive the tab; both page builders read its
// window.
SubjectsTab::SubjectsTab(TabHost& host, QObject* parent) : QObject(parent), host(host)
{
    buildSubjectsPage();
    buildElectivesPage();
}

void SubjectsTab::buildSubjectsPage()
{
    addSubjectButton =
        createButton(QStringLiteral("addSubjectButton"), QMainWindow::tr("Add Subject"));
    subjectEdit = createLineEdit(QStringLiteral("subjectEdit"), QMainWindow::tr("Subject"));
    subjectHoursSpinBox = createSpinBox(QStringLiteral("subjectHoursSpinBox"), 1, 99, 1, 1);
    // 0 means no global limit. refreshSubjects takes this value for subjects without a maximum of
    // their own, and leaves their cell blank when it is 0.
    maxSameSubjectsSpinBox = createSpinBox(QStringLiteral("maxSameSubjectsSpinBox"), 0, 99, 0, 1,
                                           QMainWindow::tr("Maximum of Same Subjects in a Line: "),
                                           QMainWindow::tr("Unlimited"));
    hideAllSubjectsButton =
        createButton(QStringLiteral("hideAllSubjectsButton"), QMainWindow::tr("Hide All Subjects"));
    showAllSubjectsButton =
        createButton(QStringLiteral("showAllSubjectsButton"), QMainWindow::tr("Show All Subjects"));
    using namespace SubjectsColumn;
    // The headings are tied to SubjectsColumn values, which refreshSubjects also uses to place
    // cells and fillMatrixStudents to read subject and hours back.
    subjectsTable = createTable(
        QStringLiteral("subjectsTable"),
        headers(Count, {{Id, QMainWindow::tr("ID", "table head")},
                        {Subject, QMainWindow::tr("Subject", "table head")},
                        {Hours, QMainWindow::tr("Hours", "table head")},
                        {MaxPerLine, QMainWindow::tr("Max per Line", "table head")},
                        {AllocateTwoLines, QMainWindow::tr("Allocate\nTwo\nLines", "table head")},
                        {ForceDesires, QMainWindow::tr("Force\nDesires", "table head")},
                        {Hidden, QMainWindow::tr("Hidden\nin\nElectives", "table head")}}));
    // Follows the creation of the widgets, since their pointers are passed on as they stand at
    // this moment.
    subjectsPage = createPage(
        host.window,
        createRow({addSubjectButton, createColonLabel(), subjectEdit, subjectHoursSpinBox, nullptr,
                   maxSameSubjectsSpinBox, nullptr, hideAllSubjectsButton, showAllSubjectsButton}),
        subjectsTable);
}

void SubjectsTab::buildElectivesPage()
{
    showHiddenSubjectsButton = createButton(
        QStringLiteral("showHiddenSubjectsButton"),
        QMainWindow::tr("There are hidden subjects. Click here to show all subjects."));
    // The refresh gives the matrix one column per subject.
    electivesTable = createTable(QStringLiteral("electivesTable"), {});
    electivesPage = createPage(host.window, createRow({nullptr, showHiddenSubjectsButton, nullptr}),
                               electivesTable);
}
