#pragma once

#include "mainwindow/ReadRows.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

// What the steps of one rebuild of the tables hand to the later steps, in
// the order the steps run.

// From the students step: where each student's row is ("last_first_birthday").
struct StudentRows {
    // The students as read; when they could not be read, nothing is checked
    // against them.
    ReadRows rows;
    QHash<QString, int> rowByKey;
};

// One subjects row as read, for the planning table's first columns.
struct SubjectCells {
    QVariant id;
    QVariant subject;
    QVariant hours;
};

// From the subjects step.
struct SubjectRows {
    // Every field of the subjects that the run looks at, for the planning
    // step; not read when that failed.
    ReadRows fields;
    QList<SubjectCells> rows;
    QHash<QString, int> rowByKey;
    QSet<QString> twoLineSubjects;
    QSet<QString> seenHours;
};

// From the electives step: the crosses of every subjects row's column.
struct ElectiveCounts {
    // Every field of the elections, for the later steps that read them.
    ReadRows elections;
    QList<int> perSubject;
    QSet<QString> tags;
    QSet<QString> seenHours;
};

// The course size limits of an hours row.
struct HoursLimits {
    int minStudents = 0;
    int maxStudents = 0;
    int maxLower = 0;
    int maxHigher = 0;
};

// From the hours step.
struct HoursRows {
    QSet<QString> hours;
    QHash<QString, int> rowByHours;
    QHash<QString, QString> placeIntoByHours;
    QHash<int, HoursLimits> limitsByHours;
};

// From the max courses per line step: the hours values that have a row.
struct MaxCoursesRows {
    QSet<QString> hours;
};

// From the courses step.
struct CourseRows {
    // Courses per subject key ("Math_4").
    QHash<QString, int> countByKey;
    // "subject_hours_course" of every course.
    QSet<QString> keys;
    QSet<QString> seenHours;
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
using PlanningFiguresByKey = QHash<QString, PlanningFigures>;

// From the tags step: the tags that have a row.
struct TagRows {
    QSet<QString> tags;
};

// What the end of a run completes: the hours values and tags met anywhere,
// against those that have rows of their own.
struct MissingRows {
    QSet<QString> seenHours;
    QSet<QString> hoursRowHours;
    QSet<QString> maxCoursesRowHours;
    QSet<QString> electionTags;
    QSet<QString> tagRowTags;
};
