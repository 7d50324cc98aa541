#pragma once

#include "import/ImportReading.h"

#include <QPair>
#include <QSet>
#include <QString>

class CsvDataLine;

// Turns one activities csv file laid out as Orvo's into the statements that
// fill one new dataset: a row that names a students set is that student's
// election, a row without one is a course. It touches no database.
class OrvoActivitiesImport {
public:
    explicit OrvoActivitiesImport(int datasetId) : m_datasetId(datasetId) {}

    // Reads the file; a file that cannot be opened or is refused refuses
    // the import, and one without a data line makes none.
    ImportReading read(const QString& path);

private:
    void readRow(CsvDataLine& line, const QString& path);
    void appendCountLines();

    int m_datasetId;
    ImportReading m_reading;
    QSet<QString> m_students;
    QSet<QPair<int, QString>> m_subjects;
    QSet<int> m_hours;
    int m_courses = 0;
    int m_elections = 0;
};
