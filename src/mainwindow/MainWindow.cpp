/*
 * Builds the main window: its tabs, the links between them, and the connections from their widgets
 * to the window's slots. The constructor fixes the order: the tabs must exist before the settings
 * are restored into them, connections follow the restoring, and one refresh at the end fills the
 * tables. The network check is started along the way and reports later on its own. Tab objects
 * share the window's state through host, and a few of them also get direct pointers to widgets of
 * other tabs.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/DatasetsTab.h"
#include "mainwindow/GenerateTab.h"
#include "mainwindow/HoursTab.h"
#include "mainwindow/InformationCheck.h"
#include "mainwindow/PlanningTab.h"
#include "mainwindow/StudentsTab.h"
#include "mainwindow/SubjectsTab.h"
#include "mainwindow/TagsTab.h"
#include "seams/Progress.h"

#include <QIcon>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// Null until startInformationCheck() has run. The manager is a child of the window, so the pointer
// may be used only while the window exists.
QNetworkAccessManager* networkManager = nullptr;

MainWindow::MainWindow() : QMainWindow(nullptr)
{
    Progress::setDefaultParent(this);
    setWindowIcon(QIcon(QStringLiteral(":/Norvak.png")));
    setWindowTitle(QStringLiteral("Norvak"));
    startInformationCheck();
    createActions();
    createMenus();

    // Has to come before the style sheets and connectWidgets() below, which follow the tab
    // pointers without testing them; until this call the pointers are null.
    createTabs();

    // Created without a parent because setCentralWidget() takes ownership. Adding tabWidget to the
    // layout likewise makes it a child of this widget, so nothing here needs an explicit delete.
    auto* central = new QWidget;
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->addWidget(tabWidget);
    setCentralWidget(central);

    // Restoring the settings must not reach any slot, so the widgets are
    // connected only afterwards.
    readSettings();
    subjectsTab->showHiddenSubjectsButton->setStyleSheet(QStringLiteral("color: red;"));
    tagsTab->specialShowHiddenSubjectsButton->setStyleSheet(QStringLiteral("color: red;"));
    connectWidgets();
    // The restored values reached no slot, so this call is what brings them into the tables for
    // the first time.
    refreshTables();
}

void MainWindow::startInformationCheck()
{
    // The answers arrive later through the event loop.
    networkManager = new QNetworkAccessManager(this);
    // The check is a child of the window and is destroyed with it, which also ends its
    // connections.
    auto* check = new InformationCheck(this, networkManager);
    // The signal comes for each request made through this manager, not just for those of the
    // check, which is why replyFinished() looks at the file name and the host before it uses a
    // reply.
    connect(networkManager, &QNetworkAccessManager::finished, check,
            &InformationCheck::replyFinished);
    connect(networkManager, &QNetworkAccessManager::sslErrors, check, &InformationCheck::sslErrors);
    // Started only after both signals are connected, so that no answer or TLS error can be missed.
    check->start();
}

void MainWindow::createTabs()
{
    tabWidget = new QTabWidget;
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setUsesScrollButtons(true);
    // The pages are built in this order; the tabs follow the user's work.
    datasetsTab = new DatasetsTab(host, this);
    studentsTab = new StudentsTab(host, this);
    hoursTab = new HoursTab(host, this);
    subjectsTab = new SubjectsTab(host, this);
    planningTab = new PlanningTab(host, this);
    tagsTab = new TagsTab(host, this);
    // Must be built after the planning and subjects tabs, since its arguments read widget pointers
    // out of those two objects.
    generateTab = new GenerateTab(
        host, {planningTab->coursesTable, subjectsTab->maxSameSubjectsSpinBox}, this);
    // The editors that read a table of another tab.
    hoursTab->subjectsTable = subjectsTab->subjectsTable;
    // Passed on after construction, as for the line above: there the hours tab is built before the
    // subjects tab and could not receive the table in its constructor. Both pointers must be set
    // before a cell editor can run.
    planningTab->hoursTable = hoursTab->hoursTable;
    // Seven tab objects give ten pages, because the subjects, planning and tags objects supply two
    // each. The order of these calls is the order on screen and is independent of the building
    // order above.
    tabWidget->addTab(datasetsTab->page, QMainWindow::tr("Datasets"));
    tabWidget->addTab(studentsTab->page, QMainWindow::tr("Students"));
    tabWidget->addTab(subjectsTab->subjectsPage, QMainWindow::tr("Subjects"));
    tabWidget->addTab(subjectsTab->electivesPage, QMainWindow::tr("Electives"));
    tabWidget->addTab(hoursTab->page, QMainWindow::tr("Hours"));
    tabWidget->addTab(planningTab->planningPage, QMainWindow::tr("Planning"));
    tabWidget->addTab(planningTab->coursesPage, QMainWindow::tr("Courses"));
    tabWidget->addTab(tagsTab->tagsPage, QMainWindow::tr("Tags"));
    tabWidget->addTab(tagsTab->specialPage, QMainWindow::tr("Special"));
    tabWidget->addTab(generateTab->page, QMainWindow::tr("Generate"));
}

void MainWindow::connectWidgets()
{
    connect(datasetsTab->newDatasetButton, &QPushButton::clicked, this, &MainWindow::newDataset);
    connect(datasetsTab->importNorvakButton, &QPushButton::clicked, this,
            &MainWindow::importNorvak);
    connect(datasetsTab->importOrvoButton, &QPushButton::clicked, this, &MainWindow::importOrvo);
    connect(datasetsTab->importKurs42Button, &QPushButton::clicked, this,
            &MainWindow::importKurs42);
    connect(datasetsTab->importLuPOButton, &QPushButton::clicked, this, &MainWindow::importLuPO);
    connect(datasetsTab->importUntisButton, &QPushButton::clicked, this, &MainWindow::importUntis);
    connect(datasetsTab->duplicateButton, &QPushButton::clicked, this, &MainWindow::duplicate);
    // This signal carries no row, so selectDataset() asks the table for it. It is also sent when
    // code changes the selection, for example during a rebuild of the table, so the slot has to
    // cope with no row and with the dataset already shown.
    connect(datasetsTab->datasetsTable, &QTableWidget::itemSelectionChanged, this,
            &MainWindow::selectDataset);
    connect(datasetsTab->datasetsTable, &QTableWidget::cellActivated, this,
            &MainWindow::editDataset);
    connect(studentsTab->addStudentButton, &QPushButton::clicked, this, &MainWindow::addStudent);
    connect(subjectsTab->addSubjectButton, &QPushButton::clicked, this, &MainWindow::addSubject);
    connect(subjectsTab->showAllSubjectsButton, &QPushButton::clicked, this,
            &MainWindow::showAllSubjects);
    // Three buttons on two tab objects share the one slot, so showing the subjects again works the
    // same from each of them.
    connect(subjectsTab->showHiddenSubjectsButton, &QPushButton::clicked, this,
            &MainWindow::showAllSubjects);
    connect(tagsTab->specialShowHiddenSubjectsButton, &QPushButton::clicked, this,
            &MainWindow::showAllSubjects);
    connect(subjectsTab->hideAllSubjectsButton, &QPushButton::clicked, this,
            &MainWindow::hideAllSubjects);
    connect(tagsTab->addTagButton, &QPushButton::clicked, this, &MainWindow::addTag);
    connect(studentsTab->studentsTable, &QTableWidget::cellActivated, this,
            &MainWindow::editStudent);
    // The cellActivated connections hand the row and column to the editor slot, so one slot serves
    // a whole table and has to tell the columns apart itself.
    connect(hoursTab->hoursTable, &QTableWidget::cellActivated, this, &MainWindow::editHours);
    connect(hoursTab->maxCoursesPerLineTable, &QTableWidget::cellActivated, this,
            &MainWindow::editMaxCoursesPerLine);
    connect(subjectsTab->electivesTable, &QTableWidget::cellActivated, this,
            &MainWindow::editElectives);
    connect(planningTab->coursesTable, &QTableWidget::cellActivated, this, &MainWindow::editCourse);
    connect(subjectsTab->subjectsTable, &QTableWidget::cellActivated, this,
            &MainWindow::editSubject);
    connect(planningTab->planningTable, &QTableWidget::cellActivated, this,
            &MainWindow::editPlanning);
    connect(tagsTab->tagsTable, &QTableWidget::cellActivated, this, &MainWindow::editTag);
    connect(tagsTab->electionsTable, &QTableWidget::cellActivated, this, &MainWindow::editElection);
    // The slot takes no argument, so Qt drops the new value; the refresh has to read the spin box
    // itself. Each single step of the box triggers a full refresh, as it does for the other spin
    // box below.
    connect(planningTab->targetMaxAverageSpinBox, &QSpinBox::valueChanged, this,
            &MainWindow::refreshTables);
    connect(subjectsTab->maxSameSubjectsSpinBox, &QSpinBox::valueChanged, this,
            &MainWindow::refreshTables);
    connect(planningTab->createCoursesButton, &QPushButton::clicked, this,
            &MainWindow::createCourses);
    connect(planningTab->deleteCoursesButton, &QPushButton::clicked, this,
            &MainWindow::deleteCourses);
    connect(generateTab->generateButton, &QPushButton::clicked, this, &MainWindow::generate);
}
