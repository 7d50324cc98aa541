#pragma once

#include "import/CsvFileReader.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class CsvDataLine;

// Turns a directory of Norvak's own csv files into the statements that fill
// one new dataset. It touches no database: it only collects the log and the
// statement list, which the import dialog then runs in one transaction.
class NorvakCsvImport {
public:
    explicit NorvakCsvImport(int datasetId) : m_datasetId(datasetId) {}

    // Reads the seven files in their fixed order.
    void readDirectory(const QString& directory);
    // Refused when a file was refused, Empty when no file held a data line:
    // then the import must not be run.
    ImportReading::Outcome outcome() const { return m_files.outcome(); }

    void readTags(const QString& directory);
    void readStudents(const QString& directory);
    void readHours(const QString& directory);
    void readMaxCoursesPerLine(const QString& directory);
    void readSubjects(const QString& directory);
    void readCourses(const QString& directory);
    void readElections(const QString& directory);

    QString log;
    QStringList statements;

private:
    // The columns after hours, and their values, of one line whose hours passed.
    using OtherValues = std::function<QStringList(CsvDataLine& line, int hours)>;

    // Reads one file, each line's id first; false when it was not read.
    bool readFile(const CsvFileRules& rules, const CsvFileReader::LineHandler& handleLine);
    // The two files keyed by hours: the hours column is required and from 1
    // to maxHours, and neither an id nor an hours value may repeat.
    void readHoursKeyed(const CsvFileRules& rules, const char* suffix, const QString& otherColumns,
                        const OtherValues& otherValues);
    // A subject that a course or an election names and no earlier line
    // made; it takes the fallbacks of an empty subjects line. False when the
    // subject is known.
    bool addMissingSubject(const QString& subject, int hours);

    int m_datasetId;
    CsvFileSeries m_files{log};
    QSet<QString> m_knownTags;
    QSet<QStringList> m_knownStudents;
    QSet<QString> m_knownSubjects;
};
