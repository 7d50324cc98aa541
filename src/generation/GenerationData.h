#pragma once

#include "generation/activity.h"

#include <QList>
#include <QStringList>

// The line generator's model of one hours group of one dataset. Accessors
// hand out implicitly shared copies, which the placement search reads in its
// innermost loops without ever detaching them.
class GenerationData {
public:
    GenerationData() = default;
    GenerationData(const GenerationData&) = delete;
    GenerationData& operator=(const GenerationData&) = delete;

    void clear();

    // Loads and validates one hours group; every message goes to the log and
    // every failure sets the error flag (never cleared). A line count of 0 or
    // less builds no candidate slots (the generate action's pre-check).
    void initData(int datasetId, const QStringList& hoursList, int maxSameSubjectsPerLine,
                  int maxLines, bool careTeachers, bool careRooms, bool careDesiredCourses,
                  int maxSubjectConflicts, int lineCount, QString* log, bool* error);

    int datasetId() const { return m_datasetId; }
    QStringList teachers() const { return m_teachers; }
    QStringList subjects() const { return m_subjects; }
    QStringList students() const { return m_students; }
    QStringList rooms() const { return m_rooms; }
    QList<activity> activities() const { return m_activities; }
    QList<QList<int>> courseElectives() const { return m_courseElectives; }
    QList<QList<int>> sameLineMates() const { return m_sameLineMates; }
    QList<QList<int>> studentsNotTogether() const { return m_studentsNotTogether; }

private:
    // The completion steps of initData.
    int courseActivityCount() const;
    void spreadFixedLinesOverMates(int courseCount, int maxLines, QString* log, bool* error);
    void fixSingleCourseStudents(int courseCount);
    void reportDoubleFixings(QString* log, bool* error) const;
    void buildCandidateSlots(int courseCount, int maxLines, int maxSubjectConflicts, int lineCount);

    int m_datasetId = -1;
    QStringList m_teachers;
    QStringList m_subjects;
    QStringList m_students;
    QStringList m_rooms;
    QList<activity> m_activities;
    QList<QList<int>> m_courseElectives;
    QList<QList<int>> m_sameLineMates;
    QList<QList<int>> m_studentsNotTogether;
};

// The model of the running generation; valid only while a run is active.
extern GenerationData* currentGenerationData;
