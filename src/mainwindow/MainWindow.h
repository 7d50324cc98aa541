#pragma once

#include "mainwindow/TabHost.h"

#include <QMainWindow>
#include <QSet>
#include <QString>

class DatasetsTab;
class GenerateTab;
class HoursTab;
class PlanningTab;
class QAction;
class QDialog;
class QMenu;
class QNetworkAccessManager;
class QTabWidget;
class StudentsTab;
class SubjectsTab;
class TagsTab;

// The network access of the information check, shared by the whole program
// and owned by the main window.
extern QNetworkAccessManager* networkManager;

// The program's one top-level window: the frame of the menus and of ten tabs
// over the current dataset. Each tab (or pair of tabs) is an object of its
// own with its page, widgets, refresh step and cell editors; the window's
// slots of a tab's work forward to it.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow();

    // Cleared only when the user clears the stored settings, so that closing
    // afterwards does not write them back.
    bool writeSettingsOnClose = true;
    // The dataset shown in every tab; -1 when there is none.
    int currentDataset = -1;
    // Subjects whose columns the electives matrix hides; never stored.
    QSet<QString> hiddenSubjects;

    // Runs an import dialog as every import button does: all subjects are
    // shown again, and after the dialog the current dataset is checked and
    // the tables are rebuilt.
    void runImportDialog(QDialog& dialog);
    // Runs a dialog of the menus (settings, example generator);
    // checkAfterwards also checks the current dataset before the tables are
    // rebuilt.
    void runSettingsDialog(QDialog& dialog, bool checkAfterwards);

public slots:
    void refreshTables();

    // Datasets tab
    void newDataset();
    void importNorvak();
    void importOrvo();
    void importKurs42();
    void importLuPO();
    void importUntis();
    void duplicate();
    void selectDataset();
    void editDataset(int row, int column);

    // Adding rows and hiding subjects
    void addStudent();
    void addSubject();
    void addTag();
    void showAllSubjects();
    void hideAllSubjects();

    // Cell editors
    void editStudent(int row, int column);
    void editHours(int row, int column);
    void editMaxCoursesPerLine(int row, int column);
    void editElectives(int row, int column);
    void editCourse(int row, int column);
    void editSubject(int row, int column);
    void editPlanning(int row, int column);
    void editTag(int row, int column);
    void editElection(int row, int column);
    void createCourses();
    void deleteCourses();

    // Generate tab
    void generate();

    // Menu actions
    void selectLanguage();
    void guiColors();
    void proxySettings();
    void manageDatabase();
    void updateSeed();
    void exampleGenerator();
    void selectExportDirectory();
    void about();
    void manual();
    void licenceTerms();
    void dataPrivacy();
    void translators();
    void clearSettings();
    void reindexDatabase();
    void vacuumDatabase();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void readSettings();
    void writeSettings();

    void createTabs();
    void startInformationCheck();
    void connectWidgets();
    // The export formats checked in the menu go into the settings.
    void storeExportChoices();

    QMenu* settingsMenu = nullptr;
    QMenu* examplesMenu = nullptr;
    QMenu* exportMenu = nullptr;
    QMenu* helpMenu = nullptr;

    QAction* languageAction = nullptr;
    QAction* guiColorsAction = nullptr;
    QAction* proxyAction = nullptr;
    QAction* databaseAction = nullptr;
    QAction* updateSeedAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* exampleGeneratorAction = nullptr;
    QAction* exportDirectoryAction = nullptr;
    QAction* exportNorvakCsvAction = nullptr;
    QAction* exportNorvakTextAction = nullptr;
    QAction* exportOrvoAction = nullptr;
    QAction* exportKurs42Action = nullptr;
    QAction* aboutAction = nullptr;
    QAction* aboutQtAction = nullptr;
    QAction* manualAction = nullptr;
    QAction* licenceAction = nullptr;
    QAction* dataPrivacyAction = nullptr;
    QAction* translatorsAction = nullptr;
    QAction* clearSettingsAction = nullptr;
    QAction* reindexAction = nullptr;
    QAction* vacuumAction = nullptr;

    TabHost host{this, currentDataset, hiddenSubjects, [this] {
                     refreshTables();
                 }};
    QTabWidget* tabWidget = nullptr;
    DatasetsTab* datasetsTab = nullptr;
    StudentsTab* studentsTab = nullptr;
    SubjectsTab* subjectsTab = nullptr;
    HoursTab* hoursTab = nullptr;
    PlanningTab* planningTab = nullptr;
    TagsTab* tagsTab = nullptr;
    GenerateTab* generateTab = nullptr;
};
