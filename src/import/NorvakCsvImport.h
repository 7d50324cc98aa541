#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Turns a directory of Norvak's own csv files into the statements that fill
// one new dataset. It touches no database: it only collects the log and the
// statement list, which the import dialog then runs in one transaction.
class NorvakCsvImport {
public:
    explicit NorvakCsvImport(int datasetId) : m_datasetId(datasetId) {}

    // Reads the seven files in their fixed order.
    void readDirectory(const QString& directory);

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
    QString table(const char* suffix) const;
    QString studentStatement(const QString& lastName, const QString& firstName,
                             const QString& birthday, const QString& sex) const;
    QString subjectStatement(const QString& subject, int hours) const;

    int m_datasetId;
    QSet<QString> m_knownTags;
    QSet<QStringList> m_knownStudents;
    QSet<QString> m_knownSubjects;
};
