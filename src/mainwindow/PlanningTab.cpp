/*
 * Creates the widgets of the planning and courses pages and leaves both tables without data. The
 * constructor builds both pages at once, so the public widget pointers are valid as soon as the
 * object exists. Rows come later from the refresh steps, which address cells through the same
 * column constants that place the titles here.
 */
#include "mainwindow/PlanningTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TabWidgets.h"
#include "mainwindow/TableColumns.h"

#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace TabWidgets;

// The host is kept as a reference and must outlive this object. It is bound before the body runs,
// since both build methods read host.window. hoursTable is not set here and stays null until it is
// assigned from outside.
PlanningTab::PlanningTab(TabHost& host, QObject* parent) : QObject(parent), host(host)
{
    buildPlanningPage();
    buildCoursesPage();
}

void PlanningTab::buildPlanningPage()
{
    targetMaxAverageSpinBox = createSpinBox(QStringLiteral("targetMaxAverageSpinBox"), 1, 999, 25,
                                            1, QMainWindow::tr("Target max average: "));
    createCoursesButton =
        createButton(QStringLiteral("createCoursesButton"), QMainWindow::tr("Create Courses"));
    deleteCoursesButton =
        createButton(QStringLiteral("deleteCoursesButton"), QMainWindow::tr("Delete Courses"));
    using namespace PlanningColumn;
    // Each title is paired with its column constant, so title and cell position cannot drift
    // apart. PlanningColumn and CoursesColumn share names such as Id and Subject, which is why
    // each is opened inside its own method; opening both for the whole file would make those names
    // ambiguous.
    planningTable = createTable(
        QStringLiteral("planningTable"),
        headers(Count, {{Id, QMainWindow::tr("ID", "table head")},
                        {Subject, QMainWindow::tr("Subject", "table head")},
                        {Hours, QMainWindow::tr("Hours", "table head")},
                        {Electives, QMainWindow::tr("Electives", "table head")},
                        {TargetCourses, QMainWindow::tr("Courses\n(target)", "table head")},
                        {TargetAverage, QMainWindow::tr("Average\n(target)", "table head")},
                        {ActualCourses, QMainWindow::tr("Courses\n(actual)", "table head")},
                        {ActualAverage, QMainWindow::tr("Average\n(actual)", "table head")},
                        {MinStudents, QMainWindow::tr("Min\nStudents\n(Absolute)", "table head")},
                        {MaxStudents, QMainWindow::tr("Max\nStudents\n(Absolute)", "table head")},
                        {MaxLower, QMainWindow::tr("Max\nLower\nThan Average", "table head")},
                        {MaxHigher, QMainWindow::tr("Max\nHigher\nThan Average", "table head")}}));
    planningPage = createPage(
        host.window,
        createRow({targetMaxAverageSpinBox, createCoursesButton, nullptr, deleteCoursesButton}),
        planningTable);
}

void PlanningTab::buildCoursesPage()
{
    using namespace CoursesColumn;
    coursesTable = createTable(
        QStringLiteral("coursesTable"),
        headers(Count,
                {{Id, QMainWindow::tr("ID", "table head")},
                 {Subject, QMainWindow::tr("Subject", "table head")},
                 {Hours, QMainWindow::tr("Hours", "table head")},
                 {Course, QMainWindow::tr("Course", "table head")},
                 {Teacher, QMainWindow::tr("Teacher", "table head")},
                 {Room, QMainWindow::tr("Room", "table head")},
                 {MinStudents, QMainWindow::tr("Min\nStudents\n(Absolute)", "table head")},
                 {MaxStudents, QMainWindow::tr("Max\nStudents\n(Absolute)", "table head")},
                 {SameLine, QMainWindow::tr("Same\nLine", "table head")},
                 {FixedLine, QMainWindow::tr("Fixed\nLine\n(Relative)", "table head")},
                 {FixedLine2, QMainWindow::tr("Fixed\n2nd Line\n(Relative)", "table head")}}));
    // The table is the page itself.
    coursesTable->setParent(host.window);
    // Both pointers now name one widget, so it must not be deleted through each of them. The
    // window is its Qt parent and deletes it, and setParent leaves it hidden until it is shown or
    // placed in a visible container.
    coursesPage = coursesTable;
}
