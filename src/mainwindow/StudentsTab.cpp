/*
 * Builds the page on which students are added and listed: a row with the add button and its input
 * fields above the students table. The constructor does all of it, so the widget pointers are set
 * as soon as the tab exists. The host is held by reference and has to outlive the tab.
 */
#include "mainwindow/StudentsTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TabWidgets.h"
#include "mainwindow/TableColumns.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>

using namespace TabWidgets;

StudentsTab::StudentsTab(TabHost& host, QObject* parent) : QObject(parent), host(host)
{
    buildPage();
}

void StudentsTab::buildPage()
{
    addStudentButton =
        createButton(QStringLiteral("addStudentButton"), QMainWindow::tr("Add Student"));
    lastNameEdit = createLineEdit(QStringLiteral("lastNameEdit"), QMainWindow::tr("Last Name"));
    firstNameEdit = createLineEdit(QStringLiteral("firstNameEdit"), QMainWindow::tr("First Name"));
    birthdayEdit = createLineEdit(QStringLiteral("birthdayEdit"), QMainWindow::tr("Birthday"));
    sexEdit = createLineEdit(QStringLiteral("sexEdit"), QMainWindow::tr("Sex"));
    using namespace StudentsColumn;
    // Each heading is paired with its StudentsColumn value, by which the refresh places the cells
    // too.
    studentsTable = createTable(
        QStringLiteral("studentsTable"),
        headers(Count, {{Id, QMainWindow::tr("ID", "table head")},
                        {LastName, QMainWindow::tr("Last Name", "table head")},
                        {FirstName, QMainWindow::tr("First Name", "table head")},
                        {Birthday, QMainWindow::tr("Birthday", "table head")},
                        {Sex, QMainWindow::tr("Sex", "table head")},
                        {NotTogether, QMainWindow::tr("Not Together With", "table head")}}));
    // Comes last, because the widget pointers are passed as they stand; one not yet created would
    // go in as null.
    page = createPage(host.window,
                      createRow({addStudentButton, createColonLabel(), lastNameEdit, firstNameEdit,
                                 birthdayEdit, sexEdit, nullptr}),
                      studentsTable);
}
