#pragma once

#include <QString>
#include <QStringList>

// One data line of an own csv file, already split into its fields. The
// readers take its columns through these helpers, which apply the shared
// rules for ids, numbers, texts and required fields and append their
// messages to the import's log.
class CsvDataLine {
public:
    CsvDataLine(const QStringList& fields, int lineNumber, QString& log);

    int lineNumber() const { return m_lineNumber; }
    // The field's text; a field the line does not have counts as empty.
    QString field(int index) const;

    // Field 0: accepted when it is a decimal int, else "not a number" and no id.
    void readId();
    bool hasId() const { return !m_idText.isEmpty(); }
    // The id as written in the file (for the duplicate test, which compares texts).
    QString idText() const { return m_idText; }
    // The id as parsed, the only form that goes into a statement.
    int id() const { return m_id; }

    // A text column; longer than maxTextLength gives tooLargeMessage (an
    // untranslated source text with %1) and is kept whole.
    QString text(int index, const char* tooLargeMessage);
    // A number column: empty gives the fallback silently, not a number or
    // below the minimum (or 0 when zeroRefused) a message and the fallback.
    int number(int index, int minimum, int fallback, bool zeroRefused = false);
    // An hours column: empty gives 1 silently, not a number a message and 1.
    // A number outside 1 to maxHours, which the program can neither show nor
    // split, refuses the line: the message, and 0.
    int hours(int index, const QString& fileName);
    // Gives "Missing ..." and true when value is empty.
    bool missing(const QString& value, const char* noun);

    void message(const QString& text);

private:
    QStringList m_fields;
    int m_lineNumber;
    QString& m_log;
    QString m_idText;
    int m_id = 0;
};

// The translation of a text of the own csv import, in the context of its dialog.
QString importTr(const char* text);
// Appends one message and its line break to an import's log.
void appendLogLine(QString& log, const QString& text);

// The largest hours value of a subject.
constexpr int maxHours = 99;
