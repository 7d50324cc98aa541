#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QSpinBox;
class QSqlQuery;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// The widgets of the main window that a refresh rebuilds or reads.
struct ViewWidgets {
    QWidget* window = nullptr;
    QTableWidget* datasetsTable = nullptr;
    QTableWidget* studentsTable = nullptr;
    QTableWidget* subjectsTable = nullptr;
    QTableWidget* electivesTable = nullptr;
    QTableWidget* hoursTable = nullptr;
    QTableWidget* maxCoursesPerLineTable = nullptr;
    QTableWidget* planningTable = nullptr;
    QTableWidget* coursesTable = nullptr;
    QTableWidget* tagsTable = nullptr;
    QTableWidget* electionsTable = nullptr;
    QLabel* hoursSumLabel = nullptr;
    QPushButton* showHiddenSubjectsButton = nullptr;
    QPushButton* specialShowHiddenSubjectsButton = nullptr;
    QSpinBox* maxSameSubjectsSpinBox = nullptr;
    QSpinBox* targetMaxAverageSpinBox = nullptr;
};

// The figures of one subject that the course size feasibility works from.
struct PlanningFigures {
    int minStudents = 0;
    int maxStudents = 0;
    int maxLower = 0;
    int maxHigher = 0;
    int electives = 0;
    int courses = 0;
};

// One run of the rebuild of all tables of the main window from the current
// dataset, with its repairs and the insertion of missing rows. The values
// one step hands to a later one live here, for the run only.
class RefreshRun {
public:
    // Rebuilds every table; runs again (up to three nested runs) after it
    // inserted missing rows. May make the first dataset current.
    static void refresh(const ViewWidgets& widgets, int& currentDataset,
                        const QSet<QString>& hiddenSubjects);

    // The Orvo lesson split of an hours value ("2+2+1"), for 1 to 99.
    static QString hoursSplit(int hours);

private:
    RefreshRun(const ViewWidgets& widgets, int& currentDataset, const QSet<QString>& hiddenSubjects,
               int depth);

    // Runs all steps; true when rows were inserted and the run must repeat.
    bool execute();

    void startFrame();
    void fillDatasets();
    void fillStudents();
    void fillNotTogether();
    void fillSubjects();
    void fillElectives();
    void fillHours();
    void fillMaxCoursesPerLine();
    void fillCourses();
    void repairSecondFixedLine(int row, int courseId, const QString& course, int fixedLine,
                               int fixedLine2, const QString& subject);
    void fillPlanning();
    QStringList readSubjectKeys();
    void computeMinimumLines();
    void fillPlanningLimits();
    void fillPlanningTargets(const QStringList& subjectKeys);
    void checkCourseSizes();
    void explainInfeasibleCourse(int row, const QString& key, const PlanningFigures& figures,
                                 float average, int effectiveMin, int effectiveMax, int ownMax);
    void fillTags();
    void fillSpecial();
    QString repairDesire(int electionId, const QString& lastName, const QString& firstName,
                         const QString& subject, const QString& hours, const QString& desire);
    bool closeRun();
    bool insertMissingHours();
    bool insertMissingMaxCourses();
    bool insertMissingTags();

    // Runs a SELECT; a failure goes into the refresh log.
    bool select(QSqlQuery& query, const QString& statement);
    QString table(const char* suffix) const;
    QString yearNamePrompt(int datasetId);

    const ViewWidgets& w;
    int& currentDataset;
    const QSet<QString>& hiddenSubjects;
    const int depth;

    QString log;
    QHash<QString, int> studentRowByKey;
    bool studentsRead = false;
    QHash<QString, int> subjectRowByKey;
    QSet<QString> twoLineSubjects;
    QSet<QString> seenHours;
    QSet<QString> electionTags;
    double yellowLuma = 0;
    double greenLuma = 0;
    double redLuma = 0;
    QSet<QString> hoursRowHours;
    QHash<QString, int> hoursRowByHours;
    QHash<QString, QString> placeIntoByHours;
    QHash<int, int> minStudentsByHours;
    QHash<int, int> maxStudentsByHours;
    QHash<int, int> maxLowerByHours;
    QHash<int, int> maxHigherByHours;
    QSet<QString> maxCoursesRowHours;
    QHash<QString, int> courseCountByKey;
    QSet<QString> courseKeys;
    QHash<QString, PlanningFigures> planningFigures;
    QSet<QString> tagRowTags;
};
