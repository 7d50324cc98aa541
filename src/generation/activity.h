#pragma once

#include <QList>

// One item the line generator places: a course activity (a course, or one
// half of a course of a two-line subject) or a student activity (one
// election, or one half of it). All references to other activities are
// indices into the model's activity list.
struct activity {
    bool isCourse = false;
    int id = -1;
    int electiveCount = -1;
    QList<int> allowedCourses;
    QList<int> candidateSlots;
    int availableLines = 0;
    int fixedLine = -1;
    int twin = -1;
    int teacher = -1;
    int room = -1;
    int maxStudents = -1;
    int minStudents = -1;
    QList<int> sameSubjectCourses;
    int maxPerLine = 0;
    int student = -1;
    int desiredCourse = -1;
};
