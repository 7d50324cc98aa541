/*
 * Points the global currentGenerationData at its own model, prepares the group with it, and clears
 * the pointer on destruction, so only one instance should live at a time.
 */
#include "support/PreparedGroup.h"

#include "generation/HoursGroupPreparation.h"

PreparedGroup::PreparedGroup(int datasetId, const QString& group)
{
    currentGenerationData = &m_model;
    m_run.datasetId = datasetId;
    m_run.log = &m_log;
    m_run.careTeachers = m_run.careRooms = m_run.careDesiredCourses = true;
    m_run.restartSeconds = 300;
    prepareHoursGroup(m_run, group);
}

PreparedGroup::~PreparedGroup()
{
    currentGenerationData = nullptr;
}
