#pragma once

#include "import/CsvFileReader.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class CsvDataLine;

// Turns the text files of one blocking exported by Kurs42 into the
// statements that fill one new dataset. The files are read in a fixed
// order, and each later file finds students, courses and hours through what
// the earlier ones left in the working state. It touches no database.
class Kurs42Import {
public:
    explicit Kurs42Import(int datasetId) : m_datasetId(datasetId) {}

    // Reads the six files of the directory in their order (the block plan
    // twice).
    void readDirectory(const QString& directory);

    void readStudents(const QString& directory);
    void readCourses(const QString& directory);
    // The elections, then the usual hours rows.
    void readElections(const QString& directory);
    void readDesiredCourses(const QString& directory);
    void findAdvancedCourses(const QString& directory);
    void readFixedLines(const QString& directory);
    void readYearName(const QString& directory);

    // Refused when a file was refused, Empty when no file held a data line:
    // then the import must not be run.
    ImportReading::Outcome outcome() const { return m_files.outcome(); }

    QString log;
    QStringList statements;

private:
    // Last name, first name and birthday, kept apart.
    using StudentKey = QStringList;
    // Course kind and subject, kept apart.
    using KindKey = QPair<QString, QString>;

    // The statement of a line whose field 0 may hold the row's id.
    QString insert(const CsvDataLine& line, const char* suffix, const QString& columns,
                   const QStringList& values) const;
    // True when the subject at these hours is new (its statement is added).
    bool addSubject(const QString& subject, int hours);
    void checkCourseKind(const QString& kind, const QString& subject, int hours);
    int electionHours(const QString& kind, const QString& subject);
    // False when the line's fixed line is unknown (reported).
    bool fixCourse(CsvDataLine& line);

    int m_datasetId;
    CsvFileSeries m_files{log};
    QSet<StudentKey> m_studentKeys;
    QSet<QString> m_subjectHoursKeys;
    QSet<QString> m_hoursValues;
    QHash<KindKey, int> m_kindSubjectHours;
    QHash<QString, QString> m_courseSubject;
    QHash<QString, int> m_courseHours;
    QSet<QString> m_fixedCourses;
    bool m_lkFound = false;
};
