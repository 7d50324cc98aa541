#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;

// Course creation works from the tables as the user sees them, not from
// the database: these are the cell texts it reads, row by row in the order
// shown.
struct CourseNamingRow { // hours table
    QString hours;
    QString prefix;
    QString suffix;
};

struct ShownCourseRow { // courses table
    QString id;
    QString subject;
    QString hours;
    QString course;
};

struct PlanningTargetRow { // planning table
    QString subject;
    QString hours;
    QString target; // Courses (target)
    QString actual; // Courses (actual)
};

struct CourseCreationInput {
    int datasetId = -1;
    QList<CourseNamingRow> hoursRows;
    QList<ShownCourseRow> courses;
    QList<PlanningTargetRow> planning;
};

// The statements that bring every subject to its target number of courses,
// complete before the first one runs, and how many of them add and delete.
struct CourseCreationPlan {
    QStringList statements;
    int added = 0;
    int deleted = 0;
};

CourseCreationPlan planCourseCreation(const CourseCreationInput& input);

// "INSERT INTO table_<id>_courses (...) VALUES (...); " of a new course
// without teacher, room, tag, own limits, same-line group or fixed line.
QString newCourseStatement(int datasetId, const QString& subject, const QString& course, int hours);
// "DELETE FROM table_<id>_courses WHERE id = <courseId>; ".
QString deleteCourseStatement(int datasetId, int courseId);
