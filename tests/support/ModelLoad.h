#pragma once

#include "generation/GenerationData.h"
#include "support/DatasetBuilder.h"

#include <QString>
#include <QStringList>

// The arguments of one GenerationData::initData call, with the values of the
// generate action's pre-check for a single hours value 4 of dataset 1.
struct ModelOptions {
    int datasetId = 1;
    QStringList hours{QStringLiteral("4")};
    int maxSameSubjectsPerLine = 0;
    int maxLines = 10;
    bool careTeachers = false;
    bool careRooms = false;
    bool careDesired = false;
    int maxSubjectConflicts = -1;
    int lineCount = -1;
};

struct ModelLoad {
    QString log;
    bool error = false;
};

ModelLoad loadModel(GenerationData& model, const ModelOptions& options = {});

// Every field of the model, one line each, in a fixed form.
QString dumpModel(const GenerationData& model);

// Rows for model fixtures. A student named "Doe" has the key Doe_F_2008-01-01.
CourseRow courseRow(const QString& subject, const QString& name, const QString& teacher = {},
                    const QString& room = {}, int hours = 4);
ElectionRow electionRow(const QString& student, const QString& subject, int hours = 4,
                        const QString& desire = {}, const QString& tag = {});
StudentRow studentRow(const QString& student);
QString studentKey(const QString& student);
HoursRow hoursRow(int hours, int maxLines, int maxCourseConflicts = 0, int placeInto = 0);
SubjectRow subjectRow(const QString& subject, int hours = 4);
SubjectRow twoLineSubjectRow(const QString& subject, int hours = 4);
