#pragma once

#include "import/CsvFileReader.h"

#include <QSet>
#include <QString>
#include <QStringList>

class CsvDataLine;

// Turns the lines of one year of the Untis file "GPU015.TXT" into the
// statements that fill one new dataset. The file holds several years, so it
// is read twice: once for the years it offers, once for the chosen year.
// It touches no database.
class UntisImport {
public:
    explicit UntisImport(int datasetId) : m_datasetId(datasetId) {}

    static const QString fileName;

    // Pass 1: the years of the file in the order they first appear. False
    // when the file was not read (not there, or refused).
    bool readYears(const QString& directory, QStringList& years);
    // Pass 2: the students, courses, subjects and elections of the year,
    // then the dataset's names; the statements end up sorted.
    void readYear(const QString& directory, const QString& year);

    // The file was refused in pass 2: nothing may be imported.
    bool refused() const { return m_refused; }

    QString log;
    QStringList statements;

private:
    struct Counts {
        int students = 0;
        int subjects = 0;
        int courses = 0;
        int electives = 0;
    };

    static CsvFileRules rules(const QString& directory);
    void readLine(CsvDataLine& line, Counts& counts);
    void countLines(const Counts& counts);

    int m_datasetId;
    bool m_refused = false;
    QSet<QString> m_students;
    QSet<QString> m_courses;
    QSet<QString> m_subjects;
};
