/*
 * Builds the six tabs of the main window on a plain widget and gives tests short names for the
 * tables, labels and buttons they look at. A test fills the database, constructs the fixture,
 * calls refresh and then reads cells by id through text or rowOf. The current dataset and the
 * hidden subjects are shared state kept here: refresh hands them to the run, and the host given to
 * the tabs calls the same refresh when asked to.
 */
#pragma once

#include "mainwindow/DatasetsTab.h"
#include "mainwindow/HoursTab.h"
#include "mainwindow/PlanningTab.h"
#include "mainwindow/RefreshRun.h"
#include "mainwindow/StudentsTab.h"
#include "mainwindow/SubjectsTab.h"
#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/TagsTab.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>

// The tabs a refresh fills, built as the main window builds them, without the
// window around them.
struct ViewFixture {
    // Members are built from top to bottom, so their order is binding: the window, the dataset id
    // and the hidden subjects come before the host that takes them, and the host before the tabs.
    QWidget window;
    int currentDataset = -1;
    QSet<QString> hiddenSubjects;
    TabHost host{&window, currentDataset, hiddenSubjects, [this] {
                     refresh();
                 }};
    DatasetsTab datasetsTab{host};
    StudentsTab studentsTab{host};
    SubjectsTab subjectsTab{host};
    HoursTab hoursTab{host};
    PlanningTab planningTab{host};
    TagsTab tagsTab{host};

    // Binding these needs the tabs above to have created their widgets.
    QTableWidget& datasets = *datasetsTab.datasetsTable;
    QTableWidget& students = *studentsTab.studentsTable;
    QTableWidget& subjects = *subjectsTab.subjectsTable;
    QTableWidget& electives = *subjectsTab.electivesTable;
    QTableWidget& hours = *hoursTab.hoursTable;
    QTableWidget& maxCourses = *hoursTab.maxCoursesPerLineTable;
    QTableWidget& planning = *planningTab.planningTable;
    QTableWidget& courses = *planningTab.coursesTable;
    QTableWidget& tags = *tagsTab.tagsTable;
    QTableWidget& elections = *tagsTab.electionsTable;
    QLabel& hoursSum = *hoursTab.hoursSumLabel;
    QPushButton& showHidden = *subjectsTab.showHiddenSubjectsButton;
    QPushButton& specialShowHidden = *tagsTab.specialShowHiddenSubjectsButton;
    QSpinBox& maxSameSubjects = *subjectsTab.maxSameSubjectsSpinBox;
    QSpinBox& targetMaxAverage = *planningTab.targetMaxAverageSpinBox;

    void refresh()
    {
        RefreshRun::refresh({.window = &window,
                             .datasets = &datasetsTab,
                             .students = &studentsTab,
                             .subjects = &subjectsTab,
                             .hours = &hoursTab,
                             .planning = &planningTab,
                             .tags = &tagsTab},
                            currentDataset, hiddenSubjects);
    }

    // Every table of the window has its ID first.
    static constexpr int idColumn = DatasetsColumn::Id;

    // The row whose ID column holds the id (tables are found by id, not by position).
    static int rowOf(const QTableWidget& table, int id)
    {
        // A cell that was never set is a null pointer, hence the check before its text is read.
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.item(row, idColumn) && table.item(row, idColumn)->text().toInt() == id)
                return row;
        return -1;
    }

    static QString text(const QTableWidget& table, int id, int column)
    {
        // A missing row or cell gives a marker text, which keeps it apart from a cell with empty
        // text.
        const int row = rowOf(table, id);
        const QTableWidgetItem* cell = row < 0 ? nullptr : table.item(row, column);
        return cell ? cell->text() : QStringLiteral("<none>");
    }
};
