#pragma once

#include <QString>
#include <QtGlobal>

class DatasetBuilder;

// A random dataset that is known to have a blocking: the courses are first
// laid into lines (teachers and rooms apart), then every student elects
// subjects whose chosen courses lie in pairwise different lines. Every
// constraint is drawn so that this planted blocking keeps it.
struct RandomDatasetOptions {
    quint32 seed = 1;
    int hours = 3;
    int lines = 6;
    int subjects = 6;
    int maxCoursesPerSubject = 3;
    int students = 30;
    int electionsPerStudent = 5;
    bool teachers = true;
    bool rooms = true;
    bool twoLineSubject = false;
    int fixedCourses = 0;
    int sameLineGroups = 0;
    int notTogetherPairs = 0;
    int desires = 0;     // elections that desire their planted course
    int forcedByTag = 0; // of those, desires forced by the tag "Abi"
    int maxSubjectConflicts = 0;
    int maxCourseConflicts = 0;
    bool limitCoursesPerLine = false;
    bool oneCoursePerLineSubject = false; // a subject with maxPerLine 1
    bool minimumSizes = false;
};

// Adds the rows of one hours group (with its subjects, courses and
// elections) for students "Last<i>", "First<i>"; several groups may share the
// students when built with different hours and subject names.
void addRandomGroup(DatasetBuilder& builder, const RandomDatasetOptions& options,
                    const QString& subjectPrefix = QString());
