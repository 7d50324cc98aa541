#pragma once

#include "mainwindow/RefreshSteps.h"

#include <QObject>

class QLabel;
class QTableWidget;
class QWidget;
class RefreshContext;
struct TabHost;

// The Hours tab: the rules of every hours value (lines, conflicts, course
// sizes, export texts) and the courses each line may take per hours value.
class HoursTab : public QObject {
    Q_OBJECT

public:
    explicit HoursTab(TabHost& host, QObject* parent = nullptr);

    QWidget* page = nullptr;
    QLabel* hoursSumLabel = nullptr;
    QTableWidget* hoursTable = nullptr;
    QTableWidget* maxCoursesPerLineTable = nullptr;
    // The Subjects tab's table: Place Into names from it the subjects that a
    // group then offers with several hours values.
    const QTableWidget* subjectsTable = nullptr;

    // The refresh steps of the two tables.
    HoursRows refreshHours(RefreshContext& context);
    MaxCoursesRows refreshMaxCoursesPerLine(RefreshContext& context);
    // Part of the planning step: the lines a student needs in each hours
    // group; a group with fewer lines than that gets them.
    void fillMinimumLines(RefreshContext& context, const HoursRows& hours,
                          const QSet<QString>& twoLineSubjects, const ReadRows& earlierElections);

public slots:
    void editHours(int row, int column);
    void editMaxCoursesPerLine(int row, int column);

private:
    void buildPage();

    TabHost& host;
};
