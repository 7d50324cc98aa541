#pragma once

#include "mainwindow/RefreshRun.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>
#include <memory>

// The widgets a refresh fills, with the main window's column counts.
struct ViewFixture {
    QWidget window;
    QTableWidget datasets{0, 5};
    QTableWidget students{0, 7};
    QTableWidget subjects{0, 9};
    QTableWidget electives{0, 7};
    QTableWidget hours{0, 20};
    QTableWidget maxCourses{0, 28};
    QTableWidget planning{0, 15};
    QTableWidget courses{0, 13};
    QTableWidget tags{0, 3};
    QTableWidget elections{0, 9};
    QLabel hoursSum;
    QPushButton showHidden;
    QPushButton specialShowHidden;
    QSpinBox maxSameSubjects;
    QSpinBox targetMaxAverage;
    int currentDataset = -1;
    QSet<QString> hiddenSubjects;

    ViewFixture()
    {
        maxSameSubjects.setRange(0, 99);
        targetMaxAverage.setRange(1, 999);
        targetMaxAverage.setValue(25);
    }

    ViewWidgets widgets()
    {
        ViewWidgets w;
        w.window = &window;
        w.datasetsTable = &datasets;
        w.studentsTable = &students;
        w.subjectsTable = &subjects;
        w.electivesTable = &electives;
        w.hoursTable = &hours;
        w.maxCoursesPerLineTable = &maxCourses;
        w.planningTable = &planning;
        w.coursesTable = &courses;
        w.tagsTable = &tags;
        w.electionsTable = &elections;
        w.hoursSumLabel = &hoursSum;
        w.showHiddenSubjectsButton = &showHidden;
        w.specialShowHiddenSubjectsButton = &specialShowHidden;
        w.maxSameSubjectsSpinBox = &maxSameSubjects;
        w.targetMaxAverageSpinBox = &targetMaxAverage;
        return w;
    }

    void refresh() { RefreshRun::refresh(widgets(), currentDataset, hiddenSubjects); }

    // The row whose column 0 holds the id (tables are found by id, not by position).
    static int rowOf(const QTableWidget& table, int id)
    {
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.item(row, 0) && table.item(row, 0)->text().toInt() == id)
                return row;
        return -1;
    }

    static QString text(const QTableWidget& table, int id, int column)
    {
        const int row = rowOf(table, id);
        const QTableWidgetItem* cell = row < 0 ? nullptr : table.item(row, column);
        return cell ? cell->text() : QStringLiteral("<none>");
    }
};
