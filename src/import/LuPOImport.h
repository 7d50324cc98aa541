#pragma once

#include "import/ImportReading.h"

#include <QCoreApplication>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class CsvDataLine;

// Turns one LuPO/SchILD export file (one election per line, fields
// separated by "|", no text separator) into the statements that fill one
// new dataset, with its year name and comment from the students' year,
// term and form. It touches no database.
class LuPOImport {
public:
    explicit LuPOImport(int datasetId) : m_datasetId(datasetId) {}

    // Reads the file; a file that cannot be opened or is refused refuses
    // the import, and one without a data line makes none.
    ImportReading read(const QString& path);

private:
    // A year, term or form of the students: the first non-empty value is
    // kept; every line that differs from it is warned about.
    struct Recorded {
        const char* warning; // untranslated, %1 the recorded value, %2 the line's
        QString value;
    };

    void readLine(CsvDataLine& line, const QString& path);
    void record(CsvDataLine& line, Recorded& recorded, int field);
    void appendSummary();

    int m_datasetId;
    ImportReading m_reading;
    QSet<QStringList> m_students;
    QSet<QPair<int, QString>> m_subjects;
    QSet<QString> m_hoursTexts;
    Recorded m_year{QT_TRANSLATE_NOOP("ImportLuPODialog",
                                      "Import might be incorrect, because some students have got "
                                      "year %1 while others have got year %2."),
                    {}};
    Recorded m_term{QT_TRANSLATE_NOOP("ImportLuPODialog",
                                      "Import might be incorrect, because some students have got "
                                      "term %1 while others have got term %2."),
                    {}};
    Recorded m_form{QT_TRANSLATE_NOOP("ImportLuPODialog",
                                      "Import might be incorrect, because some students have got "
                                      "form %1 while others have got form %2."),
                    {}};
    int m_electives = 0;
};
