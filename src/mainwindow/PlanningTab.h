#pragma once

#include "mainwindow/RefreshSteps.h"

#include <QObject>
#include <QStringList>

class HoursTab;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QWidget;
class RefreshContext;
struct SignalLumas;
struct TabHost;

// The Planning and Courses tabs: how many courses each subject wants and
// has, the courses with their own limits and fixed lines, and whether the
// course sizes can be met.
class PlanningTab : public QObject {
    Q_OBJECT

public:
    explicit PlanningTab(TabHost& host, QObject* parent = nullptr);

    QWidget* planningPage = nullptr;
    QSpinBox* targetMaxAverageSpinBox = nullptr;
    QPushButton* createCoursesButton = nullptr;
    QPushButton* deleteCoursesButton = nullptr;
    QTableWidget* planningTable = nullptr;

    QWidget* coursesPage = nullptr;
    QTableWidget* coursesTable = nullptr;

    // The Hours tab's table, whose prefixes and suffixes name new courses.
    const QTableWidget* hoursTable = nullptr;

    // The refresh steps: the courses (a wrong second fixed line is removed),
    // the planning with the hours groups' minimum lines, then the check of
    // every course's size limits against its subject's figures.
    CourseRows refreshCourses(RefreshContext& context, const SubjectRows& subjects);
    PlanningFiguresByKey refreshPlanning(RefreshContext& context, const SubjectRows& subjects,
                                         const ElectiveCounts& electives, const HoursRows& hours,
                                         const CourseRows& courses, HoursTab& hoursTab);
    void checkCourseSizes(RefreshContext& context, const PlanningFiguresByKey& figures);

public slots:
    void editPlanning(int row, int column);
    void editCourse(int row, int column);
    void createCourses();
    void deleteCourses();

private:
    void buildPlanningPage();
    void buildCoursesPage();
    void editTarget(int row);
    void repairSecondFixedLine(RefreshContext& context, int row, int courseId,
                               const QString& course, int fixedLine, int fixedLine2, bool twoLines);
    void fillSubjectColumns(const SubjectRows& subjects, const ElectiveCounts& electives);
    QStringList readSubjectKeys(RefreshContext& context, const ReadRows& earlierSubjects);
    void fillPlanningLimits(RefreshContext& context, const HoursRows& hours,
                            const ReadRows& earlierSubjects, PlanningFiguresByKey& figures);
    void fillPlanningTargets(RefreshContext& context, const QStringList& subjectKeys,
                             const CourseRows& courses, PlanningFiguresByKey& figures);
    void explainInfeasibleCourse(const SignalLumas& lumas, int row, const QString& key,
                                 const PlanningFigures& figures, float average, int effectiveMin,
                                 int effectiveMax, int ownMax);

    TabHost& host;
};
