#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// One data line of an import's file, already split into its fields. The
// readers take its columns through these helpers, which apply the shared
// rules for ids, numbers, texts, hours and required fields and append their
// messages, translated in the import's context, to the import's log.
class CsvDataLine {
public:
    CsvDataLine(const QStringList& fields, int lineNumber, QString& log,
                const char* context = "ImportNorvakDialog");

    int lineNumber() const { return m_lineNumber; }
    qsizetype fieldCount() const { return m_fields.size(); }
    // The field's text; a field the line does not have counts as empty, so
    // that no reader ever reads past a line's end.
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
    // The hours of a foreign format: a number from 1 to maxHours is taken;
    // not a number or below 1 gives the format's message (translated, %1 the
    // field as written) and 1; above maxHours refuses the line as hours() does.
    int hoursOrOne(int index, const QString& fileName, const QString& notANumber,
                   const QString& tooSmall);
    // Gives "Missing ..." and true when value is empty.
    bool missing(const QString& value, const char* noun);

    void message(const QString& text);

private:
    QString translated(const char* text) const;
    // Gives the refusal of hours above maxHours; 0 then, else hours.
    int refuseAboveMaximum(int hours, const QString& fileName);

    QStringList m_fields;
    int m_lineNumber;
    QString& m_log;
    const char* m_context;
    QString m_idText;
    int m_id = 0;
};

// The translation of a text of the own csv import, in the context of its dialog.
QString importTr(const char* text);
// Appends one message and its line break to an import's log.
void appendLogLine(QString& log, const QString& text);

// Adds value to the set of what an import has seen; false when it was there already.
template <typename T> bool addNew(QSet<T>& seen, const T& value)
{
    const qsizetype before = seen.size();
    seen.insert(value);
    return seen.size() != before;
}

// The largest hours value of a subject.
constexpr int maxHours = 99;
