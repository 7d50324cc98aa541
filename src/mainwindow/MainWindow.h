#pragma once

#include <QMainWindow>
#include <QSet>
#include <QString>

class QAction;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextEdit;

// The program's one top-level window: ten tabs over the current dataset,
// the menus, and the Generate tab that starts the line generator.
class MainWindow : public QMainWindow
{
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
    // Runs one of the settings dialogs; checkAfterwards also checks the
    // current dataset before the tables are rebuilt.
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

    QWidget* createDatasetsPage();
    QWidget* createStudentsPage();
    QWidget* createHoursPage();
    QWidget* createSubjectsPage();
    QWidget* createElectivesPage();
    QWidget* createPlanningPage();
    QWidget* createCoursesPage();
    QWidget* createTagsPage();
    QWidget* createSpecialPage();
    QWidget* createGeneratePage();
    void connectWidgets();
    // Buttons and actions whose work is not part of the program yet.
    void disablePendingWork();

    // The generate action's stages; each appends to the log and sets the
    // error flag on failure.
    void storeCourseSizes(QString& log, bool& error);
    void preCheckHours(QString& log, bool& error);
    void runGeneration(QString& log);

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

    QPushButton* newDatasetButton = nullptr;
    QPushButton* importNorvakButton = nullptr;
    QPushButton* importOrvoButton = nullptr;
    QPushButton* importKurs42Button = nullptr;
    QPushButton* importLuPOButton = nullptr;
    QPushButton* importUntisButton = nullptr;
    QPushButton* duplicateButton = nullptr;
    QPushButton* addStudentButton = nullptr;
    QLineEdit* lastNameEdit = nullptr;
    QLineEdit* firstNameEdit = nullptr;
    QLineEdit* birthdayEdit = nullptr;
    QLineEdit* sexEdit = nullptr;
    QPushButton* addSubjectButton = nullptr;
    QLineEdit* subjectEdit = nullptr;
    QSpinBox* subjectHoursSpinBox = nullptr;
    QSpinBox* maxSameSubjectsSpinBox = nullptr;
    QPushButton* hideAllSubjectsButton = nullptr;
    QPushButton* showAllSubjectsButton = nullptr;
    QPushButton* showHiddenSubjectsButton = nullptr;
    QPushButton* specialShowHiddenSubjectsButton = nullptr;
    QSpinBox* targetMaxAverageSpinBox = nullptr;
    QPushButton* createCoursesButton = nullptr;
    QPushButton* deleteCoursesButton = nullptr;
    QPushButton* addTagButton = nullptr;
    QLineEdit* tagEdit = nullptr;
    QLineEdit* seedEdit = nullptr;
    QSpinBox* restartTimeLimitSpinBox = nullptr;
    QCheckBox* careTeachersCheckBox = nullptr;
    QCheckBox* careRoomsCheckBox = nullptr;
    QCheckBox* careDesiredCoursesCheckBox = nullptr;
    QPushButton* generateButton = nullptr;
    QSpinBox* benchmarkSpinBox = nullptr;
    QTextEdit* outputEdit = nullptr;
    QTabWidget* tabWidget = nullptr;
    QLabel* hoursSumLabel = nullptr;
    QTableWidget* hoursTable = nullptr;
    QTableWidget* maxCoursesPerLineTable = nullptr;
    QTableWidget* studentsTable = nullptr;
    QTableWidget* subjectsTable = nullptr;
    QTableWidget* electivesTable = nullptr;
    QTableWidget* datasetsTable = nullptr;
    QTableWidget* coursesTable = nullptr;
    QTableWidget* planningTable = nullptr;
    QTableWidget* tagsTable = nullptr;
    QTableWidget* electionsTable = nullptr;
};
