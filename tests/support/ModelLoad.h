#pragma once

#include "generation/GenerationData.h"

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
