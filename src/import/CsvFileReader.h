#pragma once

#include "import/ImportReading.h"

#include <QString>
#include <QStringList>
#include <functional>

class CsvDataLine;

// How one input file of an import is read: where it is, how the log names
// it, its header, its separators and what it does with lines of the wrong
// length. Every import describes its files in this one form.
struct CsvFileRules {
    enum class Header {
        Dropped,          // the first line is dropped unread; data lines count from 1
        DecidesSeparator, // the first line is line 1 and picks the separator of the whole file
        None,             // every line is a data line; the first is line 1
    };

    QString path;
    QString shownName;                          // the file as messages name it
    const char* context = "ImportNorvakDialog"; // translation context of the import's dialog
    Header header = Header::Dropped;
    QStringList separators; // candidates in the order they are tried
    int threshold = 1;      // occurrences a candidate needs to be the separator
    // Separators outside quoted texts decide before all occurrences do.
    bool realSeparatorsFirst = false;
    QString fallbackSeparator; // when the deciding header names none
    // Untranslated advice after the unknown-separator message.
    const char* unknownSeparatorAdvice = "Please report this error.";
    QString textSeparator = QStringLiteral("\""); // empty: no field is quoted
    int minimumFields = 0;                        // a line with fewer fields is skipped
    // The message for such a line (fields found, line number); none when empty.
    std::function<QString(qsizetype, int)> shortLineMessage;
    // The short-line message shares the once-per-file flag of the field-count warning.
    bool shortLineWarnedOnce = false;
    // Whether a field count needs no warning; no warning at all when empty.
    std::function<bool(qsizetype)> expectedFields;
    const char* fieldCountWarning = ""; // untranslated, %1 fields found, %2 line

    static std::function<bool(qsizetype)> exactly(qsizetype count);
    // The short-line message of the foreign formats: "Only %1 fields found.
    // Exdpected %2 fields in line %3." with expected as %2, and the advice.
    static std::function<QString(qsizetype, int)> onlyFound(const char* context,
                                                            const QString& expected);
    // The one file a user chose; the messages name it by its path.
    static CsvFileRules chosenFile(const QString& path, const char* context);
};

// Reads one input file of an import line by line. It reports the file as
// missing, refuses a file that is not UTF-8 or holds a text the database
// cannot store before any of it is used, and numbers the lines as the
// file's header demands. read() also finds each line's separator, splits
// the line and applies the field-count rules before the file's reader sees
// it.
class CsvFileReader {
public:
    // Refused: not UTF-8, or a text that cannot be stored; nothing may be imported.
    enum class Result { Read, NotOpened, Refused };
    using LineHandler = std::function<void(CsvDataLine&)>;
    using TextHandler = std::function<void(const QString& line, int lineNumber)>;

    // dataLines, when given, is raised by the number of data lines (those
    // after the header that are not blank), whatever the handler makes of them.
    static Result read(const CsvFileRules& rules, QString& log, const LineHandler& handleLine,
                       int* dataLines = nullptr);
    // A file that is the whole input of an import: Refused when it was not
    // read, Empty when it held no data line, else Read.
    static ImportReading::Outcome readInput(const CsvFileRules& rules, QString& log,
                                            const LineHandler& handleLine);
    // The lines as they stand, for files that are not split into fields.
    static Result readLines(const CsvFileRules& rules, QString& log, const TextHandler& handleLine,
                            int* dataLines = nullptr);

    // The field separator of a line, or an empty text when no candidate
    // reaches the threshold.
    static QString detectSeparator(const QString& line, const CsvFileRules& rules);
};

// The files of one import, read one after another: a refused file refuses
// the whole import, and no file after it is read. Files without a single
// data line between them make no dataset either.
class CsvFileSeries {
public:
    explicit CsvFileSeries(QString& log) : m_log(log) {}

    // False when the file was not read (missing, refused, or after a refusal).
    bool read(const CsvFileRules& rules, const CsvFileReader::LineHandler& handleLine);
    bool readLines(const CsvFileRules& rules, const CsvFileReader::TextHandler& handleLine);
    bool refused() const { return m_refused; }
    // Refused, Empty when no file held a data line, else Read.
    ImportReading::Outcome outcome() const;

private:
    bool isRead(CsvFileReader::Result result);

    QString& m_log;
    bool m_refused = false;
    int m_dataLines = 0;
};

// The translation of an import's text in the context of its dialog.
QString importText(const char* context, const char* text);
// The same for a text that counts things ("%n students added."): German has
// a singular, so the count picks the form.
QString importCount(const char* context, const char* text, qsizetype count);
