#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class CsvDataLine;

// What the shared line rules need to know of one own csv file.
struct CsvFileRules {
    QString fileName;
    QStringList separators; // candidates in the order they are tried
    int threshold = 1;      // occurrences a candidate needs to be the separator
    int minimumFields = 2;
    int expectedFields = 0;
    const char* fieldCountWarning = ""; // untranslated, %1 fields found, %2 line
};

// Reads one own csv file of a directory: reports it as missing or read,
// drops the header and hands every data line that passes separator
// detection, splitting and the field-count checks to the file's reader.
class CsvFileReader {
public:
    using LineHandler = std::function<void(CsvDataLine&)>;

    // False when the file could not be opened (the message is in the log).
    static bool read(const QString& directory, const CsvFileRules& rules, QString& log,
                     const LineHandler& handleLine);

private:
    // The field separator of a line, or an empty text when no candidate
    // reaches the threshold.
    static QString detectSeparator(const QString& line, const CsvFileRules& rules);
};
