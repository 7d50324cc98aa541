#pragma once

#include "generation/GenerationData.h"
#include "generation/RunContext.h"

#include <QString>

// One hours group of a dataset in the database, prepared as a generation run
// prepares it (caring about teachers, rooms and desired courses): the group
// is in generatorState, its model stays the run's current model while this
// object lives.
class PreparedGroup {
public:
    PreparedGroup(int datasetId, const QString& group);
    ~PreparedGroup();
    PreparedGroup(const PreparedGroup&) = delete;
    PreparedGroup& operator=(const PreparedGroup&) = delete;

    RunContext& run() { return m_run; }
    const QString& log() const { return m_log; }

private:
    GenerationData m_model;
    QString m_log;
    RunContext m_run;
};
