#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

struct ForeignFileRules;

// Turns the lines of one year of the Untis file "GPU015.TXT" into the
// statements that fill one new dataset. The file holds several years, so it
// is read twice: once for the years it offers, once for the chosen year.
// It touches no database.
class UntisImport {
public:
    explicit UntisImport(int datasetId) : m_datasetId(datasetId) {}

    static const QString fileName;

    // Pass 1: the years of the file in the order they first appear. False
    // when the file cannot be opened.
    bool readYears(const QString& directory, QStringList& years);
    // Pass 2: the students, courses, subjects and elections of the year,
    // then the dataset's names; the statements end up sorted.
    void readYear(const QString& directory, const QString& year);

    QString log;
    QStringList statements;

private:
    struct Counts {
        int students = 0;
        int subjects = 0;
        int courses = 0;
        int electives = 0;
    };

    static ForeignFileRules rules();
    QString table(const char* suffix) const;
    QString text(const QStringList& fields, int index);
    void readLine(const QStringList& fields, int lineNumber, Counts& counts);
    void countLines(const Counts& counts);

    int m_datasetId;
    QSet<QString> m_students;
    QSet<QString> m_courses;
    QSet<QString> m_subjects;
};
