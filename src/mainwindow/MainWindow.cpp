#include "mainwindow/MainWindow.h"

#include "app/Progress.h"
#include "mainwindow/InformationCheck.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

QNetworkAccessManager* networkManager = nullptr;

namespace {

// Every table changes only through its cell-activation slot, never in place.
QTableWidget* createTable(const QString& name, const QStringList& headers)
{
    auto* table = new QTableWidget;
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    return table;
}

QPushButton* createButton(const QString& name, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

QLineEdit* createLineEdit(const QString& name, const QString& text)
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    return edit;
}

QSpinBox* createSpinBox(const QString& name, int minimum, int maximum, int value, int step,
                        const QString& prefix = QString(), const QString& specialText = QString())
{
    auto* spinBox = new QSpinBox;
    spinBox->setObjectName(name);
    spinBox->setRange(minimum, maximum);
    spinBox->setSingleStep(step);
    spinBox->setPrefix(prefix);
    spinBox->setSpecialValueText(specialText);
    spinBox->setValue(value);
    return spinBox;
}

QCheckBox* createCheckBox(const QString& name, const QString& text)
{
    auto* checkBox = new QCheckBox(text);
    checkBox->setObjectName(name);
    return checkBox;
}

// The ":" between an add button and the fields it takes its values from.
QLabel* createColonLabel()
{
    auto* label = new QLabel(QStringLiteral(":"));
    label->setScaledContents(true);
    return label;
}

QHBoxLayout* createRow(const QList<QWidget*>& widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        if (widget)
            row->addWidget(widget);
        else
            row->addStretch();
    }
    return row;
}

// A page of a row of controls above one table.
QWidget* createPage(QHBoxLayout* row, QWidget* table)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row);
    layout->addWidget(table);
    return page;
}

QString spacer()
{
    return QStringLiteral(" ");
}

} // namespace

MainWindow::MainWindow() : QMainWindow(nullptr)
{
    Progress::setDefaultParent(this);
    setWindowIcon(QIcon(QStringLiteral(":/Norvak.png")));
    setWindowTitle(QStringLiteral("Norvak"));
    startInformationCheck();
    createActions();
    createMenus();

    tabWidget = new QTabWidget;
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setUsesScrollButtons(true);
    // The pages are built in this order; the tabs follow the user's work.
    QWidget* datasetsPage = createDatasetsPage();
    QWidget* studentsPage = createStudentsPage();
    QWidget* hoursPage = createHoursPage();
    QWidget* subjectsPage = createSubjectsPage();
    QWidget* electivesPage = createElectivesPage();
    QWidget* planningPage = createPlanningPage();
    QWidget* coursesPage = createCoursesPage();
    QWidget* tagsPage = createTagsPage();
    QWidget* specialPage = createSpecialPage();
    QWidget* generatePage = createGeneratePage();
    tabWidget->addTab(datasetsPage, QMainWindow::tr("Datasets"));
    tabWidget->addTab(studentsPage, QMainWindow::tr("Students"));
    tabWidget->addTab(subjectsPage, QMainWindow::tr("Subjects"));
    tabWidget->addTab(electivesPage, QMainWindow::tr("Electives"));
    tabWidget->addTab(hoursPage, QMainWindow::tr("Hours"));
    tabWidget->addTab(planningPage, QMainWindow::tr("Planning"));
    tabWidget->addTab(coursesPage, QMainWindow::tr("Courses"));
    tabWidget->addTab(tagsPage, QMainWindow::tr("Tags"));
    tabWidget->addTab(specialPage, QMainWindow::tr("Special"));
    tabWidget->addTab(generatePage, QMainWindow::tr("Generate"));

    auto* central = new QWidget;
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->addWidget(tabWidget);
    setCentralWidget(central);

    // Restoring the settings must not reach any slot, so the widgets are
    // connected only afterwards.
    readSettings();
    showHiddenSubjectsButton->setStyleSheet(QStringLiteral("color: red;"));
    specialShowHiddenSubjectsButton->setStyleSheet(QStringLiteral("color: red;"));
    connectWidgets();
    disablePendingWork();
    refreshTables();
}

void MainWindow::startInformationCheck()
{
    // The answers arrive later through the event loop.
    networkManager = new QNetworkAccessManager(this);
    auto* check = new InformationCheck(this, networkManager);
    connect(networkManager, &QNetworkAccessManager::finished, check,
            &InformationCheck::replyFinished);
    connect(networkManager, &QNetworkAccessManager::sslErrors, check, &InformationCheck::sslErrors);
    check->start();
}

QWidget* MainWindow::createDatasetsPage()
{
    newDatasetButton =
        createButton(QStringLiteral("newDatasetButton"), QMainWindow::tr("New Dataset"));
    importNorvakButton =
        createButton(QStringLiteral("importNorvakButton"), QMainWindow::tr("Import Norvak"));
    importOrvoButton =
        createButton(QStringLiteral("importOrvoButton"), QMainWindow::tr("Import Orvo custom csv"));
    importKurs42Button =
        createButton(QStringLiteral("importKurs42Button"), QMainWindow::tr("Import Kurs42"));
    importLuPOButton =
        createButton(QStringLiteral("importLuPOButton"), QMainWindow::tr("Import LuPO / SchILD"));
    importUntisButton =
        createButton(QStringLiteral("importUntisButton"), QMainWindow::tr("Import Untis"));
    duplicateButton = createButton(QStringLiteral("duplicateButton"), QMainWindow::tr("Duplicate"));
    datasetsTable = createTable(
        QStringLiteral("datasetsTable"),
        {QMainWindow::tr("ID", "table head"), QMainWindow::tr("Import Date", "table head"),
         QMainWindow::tr("Import Time", "table head"), QMainWindow::tr("Year", "table head"),
         QMainWindow::tr("Comment", "table head")});
    datasetsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    return createPage(createRow({newDatasetButton, nullptr, importNorvakButton, importOrvoButton,
                                 importKurs42Button, importLuPOButton, importUntisButton, nullptr,
                                 duplicateButton}),
                      datasetsTable);
}

QWidget* MainWindow::createStudentsPage()
{
    addStudentButton =
        createButton(QStringLiteral("addStudentButton"), QMainWindow::tr("Add Student"));
    lastNameEdit = createLineEdit(QStringLiteral("lastNameEdit"), QMainWindow::tr("Last Name"));
    firstNameEdit = createLineEdit(QStringLiteral("firstNameEdit"), QMainWindow::tr("First Name"));
    birthdayEdit = createLineEdit(QStringLiteral("birthdayEdit"), QMainWindow::tr("Birthday"));
    sexEdit = createLineEdit(QStringLiteral("sexEdit"), QMainWindow::tr("Sex"));
    studentsTable = createTable(
        QStringLiteral("studentsTable"),
        {QMainWindow::tr("ID", "table head"), QMainWindow::tr("Last Name", "table head"),
         QMainWindow::tr("First Name", "table head"), QMainWindow::tr("Birthday", "table head"),
         QMainWindow::tr("Sex", "table head"), spacer(),
         QMainWindow::tr("Not Together With", "table head")});
    return createPage(createRow({addStudentButton, createColonLabel(), lastNameEdit, firstNameEdit,
                                 birthdayEdit, sexEdit, nullptr}),
                      studentsTable);
}

QWidget* MainWindow::createHoursPage()
{
    hoursSumLabel = new QLabel(QMainWindow::tr("Hours"));
    hoursSumLabel->setObjectName(QStringLiteral("hoursSumLabel"));
    hoursTable = createTable(QStringLiteral("hoursTable"),
                             {QMainWindow::tr("ID", "table head"),
                              QMainWindow::tr("Hours", "table head"),
                              QMainWindow::tr("Place\nInto", "table head"),
                              spacer(),
                              QMainWindow::tr("Min\nLines", "table head"),
                              QMainWindow::tr("Max\nLines", "table head"),
                              spacer(),
                              QMainWindow::tr("Max\nSubject\nConflicts", "table head"),
                              QMainWindow::tr("Max\nCourse\nConflicts", "table head"),
                              spacer(),
                              QMainWindow::tr("Min\nStudents\n(Absolute)", "table head"),
                              QMainWindow::tr("Max\nStudents\n(Absolute)", "table head"),
                              QMainWindow::tr("Max\nLower\nThan Average", "table head"),
                              QMainWindow::tr("Max\nHigher\nThan Average", "table head"),
                              spacer(),
                              QMainWindow::tr("Prefix", "table head"),
                              QMainWindow::tr("Suffix", "table head"),
                              spacer(),
                              QMainWindow::tr("Export\n(Orvo)", "table head"),
                              QMainWindow::tr("Export\n(Kurs42)", "table head")});

    QStringList lineHeaders{QMainWindow::tr("ID", "table head"),
                            QMainWindow::tr("Hours", "table head"), spacer()};
    for (int line = 1; line <= 25; ++line)
        lineHeaders << QMainWindow::tr("Max\nCourses\nin Line %1", "table head").arg(line);
    maxCoursesPerLineTable = createTable(QStringLiteral("maxCoursesPerLineTable"), lineHeaders);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(hoursSumLabel);
    layout->addWidget(hoursTable);
    layout->addWidget(maxCoursesPerLineTable);
    return page;
}

QWidget* MainWindow::createSubjectsPage()
{
    addSubjectButton =
        createButton(QStringLiteral("addSubjectButton"), QMainWindow::tr("Add Subject"));
    subjectEdit = createLineEdit(QStringLiteral("subjectEdit"), QMainWindow::tr("Subject"));
    subjectHoursSpinBox = createSpinBox(QStringLiteral("subjectHoursSpinBox"), 1, 99, 1, 1);
    maxSameSubjectsSpinBox = createSpinBox(QStringLiteral("maxSameSubjectsSpinBox"), 0, 99, 0, 1,
                                           QMainWindow::tr("Maximum of Same Subjects in a Line: "),
                                           QMainWindow::tr("Unlimited"));
    hideAllSubjectsButton =
        createButton(QStringLiteral("hideAllSubjectsButton"), QMainWindow::tr("Hide All Subjects"));
    showAllSubjectsButton =
        createButton(QStringLiteral("showAllSubjectsButton"), QMainWindow::tr("Show All Subjects"));
    subjectsTable =
        createTable(QStringLiteral("subjectsTable"),
                    {QMainWindow::tr("ID", "table head"), QMainWindow::tr("Subject", "table head"),
                     QMainWindow::tr("Hours", "table head"), spacer(),
                     QMainWindow::tr("Max per Line", "table head"),
                     QMainWindow::tr("Allocate\nTwo\nLines", "table head"),
                     QMainWindow::tr("Force\nDesires", "table head"), spacer(),
                     QMainWindow::tr("Hidden\nin\nElectives", "table head")});
    return createPage(
        createRow({addSubjectButton, createColonLabel(), subjectEdit, subjectHoursSpinBox, nullptr,
                   maxSameSubjectsSpinBox, nullptr, hideAllSubjectsButton, showAllSubjectsButton}),
        subjectsTable);
}

QWidget* MainWindow::createElectivesPage()
{
    showHiddenSubjectsButton = createButton(
        QStringLiteral("showHiddenSubjectsButton"),
        QMainWindow::tr("There are hidden subjects. Click here to show all subjects."));
    // The refresh gives the matrix one column per subject.
    electivesTable = createTable(QStringLiteral("electivesTable"), {});
    return createPage(createRow({nullptr, showHiddenSubjectsButton, nullptr}), electivesTable);
}

QWidget* MainWindow::createPlanningPage()
{
    targetMaxAverageSpinBox = createSpinBox(QStringLiteral("targetMaxAverageSpinBox"), 1, 999, 25,
                                            1, QMainWindow::tr("Target max average: "));
    createCoursesButton =
        createButton(QStringLiteral("createCoursesButton"), QMainWindow::tr("Create Courses"));
    deleteCoursesButton =
        createButton(QStringLiteral("deleteCoursesButton"), QMainWindow::tr("Delete Courses"));
    planningTable = createTable(
        QStringLiteral("planningTable"),
        {QMainWindow::tr("ID", "table head"), QMainWindow::tr("Subject", "table head"),
         QMainWindow::tr("Hours", "table head"), QMainWindow::tr("Electives", "table head"),
         spacer(), QMainWindow::tr("Courses\n(target)", "table head"),
         QMainWindow::tr("Average\n(target)", "table head"), spacer(),
         QMainWindow::tr("Courses\n(actual)", "table head"),
         QMainWindow::tr("Average\n(actual)", "table head"), spacer(),
         QMainWindow::tr("Min\nStudents\n(Absolute)", "table head"),
         QMainWindow::tr("Max\nStudents\n(Absolute)", "table head"),
         QMainWindow::tr("Max\nLower\nThan Average", "table head"),
         QMainWindow::tr("Max\nHigher\nThan Average", "table head")});
    return createPage(
        createRow({targetMaxAverageSpinBox, createCoursesButton, nullptr, deleteCoursesButton}),
        planningTable);
}

QWidget* MainWindow::createCoursesPage()
{
    coursesTable = createTable(
        QStringLiteral("coursesTable"),
        {QMainWindow::tr("ID", "table head"), QMainWindow::tr("Subject", "table head"),
         QMainWindow::tr("Hours", "table head"), QMainWindow::tr("Course", "table head"),
         QMainWindow::tr("Teacher", "table head"), QMainWindow::tr("Room", "table head"), spacer(),
         QMainWindow::tr("Min\nStudents\n(Absolute)", "table head"),
         QMainWindow::tr("Max\nStudents\n(Absolute)", "table head"), spacer(),
         QMainWindow::tr("Same\nLine", "table head"),
         QMainWindow::tr("Fixed\nLine\n(Relative)", "table head"),
         QMainWindow::tr("Fixed\n2nd Line\n(Relative)", "table head")});
    return coursesTable;
}

QWidget* MainWindow::createTagsPage()
{
    addTagButton = createButton(QStringLiteral("addTagButton"), QMainWindow::tr("Add Tag"));
    tagEdit = createLineEdit(QStringLiteral("tagEdit"), QMainWindow::tr("Tag"));
    tagsTable =
        createTable(QStringLiteral("tagsTable"),
                    {QMainWindow::tr("ID", "table head"), QMainWindow::tr("Tag", "table head"),
                     QMainWindow::tr("Force Desires", "table head")});
    return createPage(createRow({addTagButton, createColonLabel(), tagEdit, nullptr}), tagsTable);
}

QWidget* MainWindow::createSpecialPage()
{
    specialShowHiddenSubjectsButton = createButton(
        QStringLiteral("specialShowHiddenSubjectsButton"),
        QMainWindow::tr("There are hidden subjects. Click here to show all subjects."));
    electionsTable = createTable(
        QStringLiteral("electionsTable"),
        {QMainWindow::tr("ID", "table head"), QMainWindow::tr("Last Name", "table head"),
         QMainWindow::tr("First Name", "table head"), QMainWindow::tr("Birthday", "table head"),
         spacer(), QMainWindow::tr("Subject", "table head"), QMainWindow::tr("Hours", "table head"),
         QMainWindow::tr("Tag", "table head"), QMainWindow::tr("Desired\nCourse", "table head")});
    return createPage(createRow({nullptr, specialShowHiddenSubjectsButton, nullptr}),
                      electionsTable);
}

QWidget* MainWindow::createGeneratePage()
{
    seedEdit = new QLineEdit;
    seedEdit->setObjectName(QStringLiteral("seedEdit"));
    seedEdit->setInputMask(QStringLiteral("D999999999"));
    seedEdit->setText(QStringLiteral("1"));
    careTeachersCheckBox = createCheckBox(QStringLiteral("careTeachersCheckBox"),
                                          QStringLiteral("Care about Teachers"));
    careRoomsCheckBox =
        createCheckBox(QStringLiteral("careRoomsCheckBox"), QStringLiteral("Care about Rooms"));
    careDesiredCoursesCheckBox = createCheckBox(QStringLiteral("careDesiredCoursesCheckBox"),
                                                QStringLiteral("Care about Desired Courses"));
    restartTimeLimitSpinBox = createSpinBox(QStringLiteral("restartTimeLimitSpinBox"), 1, 9999, 5,
                                            1, QMainWindow::tr("Restart timelimit in minutes: "));
    generateButton = createButton(QStringLiteral("generateButton"), QMainWindow::tr("Generate"));
    benchmarkSpinBox =
        createSpinBox(QStringLiteral("benchmarkSpinBox"), 0, 100, 0, 10,
                      QMainWindow::tr("Benchmark: "), QMainWindow::tr("No Benchmark"));
    outputEdit = new QTextEdit;
    outputEdit->setObjectName(QStringLiteral("outputEdit"));
    outputEdit->setReadOnly(true);
    outputEdit->setTextInteractionFlags(Qt::NoTextInteraction);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(createRow({nullptr, new QLabel(QStringLiteral("Seed:")), seedEdit}));
    layout->addLayout(createRow(
        {careTeachersCheckBox, nullptr, careRoomsCheckBox, nullptr, careDesiredCoursesCheckBox}));
    layout->addLayout(
        createRow({restartTimeLimitSpinBox, nullptr, generateButton, nullptr, benchmarkSpinBox}));
    layout->addWidget(outputEdit);
    return page;
}

void MainWindow::connectWidgets()
{
    connect(newDatasetButton, &QPushButton::clicked, this, &MainWindow::newDataset);
    connect(importNorvakButton, &QPushButton::clicked, this, &MainWindow::importNorvak);
    connect(importOrvoButton, &QPushButton::clicked, this, &MainWindow::importOrvo);
    connect(importKurs42Button, &QPushButton::clicked, this, &MainWindow::importKurs42);
    connect(importLuPOButton, &QPushButton::clicked, this, &MainWindow::importLuPO);
    connect(importUntisButton, &QPushButton::clicked, this, &MainWindow::importUntis);
    connect(duplicateButton, &QPushButton::clicked, this, &MainWindow::duplicate);
    connect(datasetsTable, &QTableWidget::itemSelectionChanged, this, &MainWindow::selectDataset);
    connect(datasetsTable, &QTableWidget::cellActivated, this, &MainWindow::editDataset);
    connect(addStudentButton, &QPushButton::clicked, this, &MainWindow::addStudent);
    connect(addSubjectButton, &QPushButton::clicked, this, &MainWindow::addSubject);
    connect(showAllSubjectsButton, &QPushButton::clicked, this, &MainWindow::showAllSubjects);
    connect(showHiddenSubjectsButton, &QPushButton::clicked, this, &MainWindow::showAllSubjects);
    connect(specialShowHiddenSubjectsButton, &QPushButton::clicked, this,
            &MainWindow::showAllSubjects);
    connect(hideAllSubjectsButton, &QPushButton::clicked, this, &MainWindow::hideAllSubjects);
    connect(addTagButton, &QPushButton::clicked, this, &MainWindow::addTag);
    connect(studentsTable, &QTableWidget::cellActivated, this, &MainWindow::editStudent);
    connect(hoursTable, &QTableWidget::cellActivated, this, &MainWindow::editHours);
    connect(maxCoursesPerLineTable, &QTableWidget::cellActivated, this,
            &MainWindow::editMaxCoursesPerLine);
    connect(electivesTable, &QTableWidget::cellActivated, this, &MainWindow::editElectives);
    connect(coursesTable, &QTableWidget::cellActivated, this, &MainWindow::editCourse);
    connect(subjectsTable, &QTableWidget::cellActivated, this, &MainWindow::editSubject);
    connect(planningTable, &QTableWidget::cellActivated, this, &MainWindow::editPlanning);
    connect(tagsTable, &QTableWidget::cellActivated, this, &MainWindow::editTag);
    connect(electionsTable, &QTableWidget::cellActivated, this, &MainWindow::editElection);
    connect(targetMaxAverageSpinBox, &QSpinBox::valueChanged, this, &MainWindow::refreshTables);
    connect(maxSameSubjectsSpinBox, &QSpinBox::valueChanged, this, &MainWindow::refreshTables);
    connect(createCoursesButton, &QPushButton::clicked, this, &MainWindow::createCourses);
    connect(deleteCoursesButton, &QPushButton::clicked, this, &MainWindow::deleteCourses);
    connect(generateButton, &QPushButton::clicked, this, &MainWindow::generate);
}
