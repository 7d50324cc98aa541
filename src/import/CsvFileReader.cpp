/*
 * Reads an import file whole, checks it, and hands its lines one by one to a handler, either as
 * plain text or split into a CsvDataLine. Both forms go through CsvFileReader::readLines(), which
 * finishes the encoding and storability checks before the first handler call, so no line of a
 * refused file reaches a handler. read() wraps the caller's handler in one that finds the
 * separator, splits the line and drops lines with too few fields. CsvFileSeries puts several files
 * behind one refusal flag and one count of data lines, and that count decides whether the input
 * was empty.
 */
#include "import/CsvFileReader.h"

#include "import/CsvDataLine.h"
#include "store/StorableText.h"
#include "store/convert.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace {

// The texts are translated in the caller's context, which the translation
// tools cannot follow: they are named here for every caller.
[[maybe_unused]] constexpr const char* callerContextTexts[] = {
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Import might be incorrect."),
    QT_TRANSLATE_NOOP(
        "ImportKurs42Dialog",
        "There are maybe more lines with a similar problem. Those warnings will be skipped now."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog",
                      "Only %1 fields found. Exdpected %2 fields in line %3."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Please report this error."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Unknown field separator in line %1."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Can't open file '%1'."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog",
                      "Line %1 of file '%2' is not UTF-8 text. Nothing was imported. Please save "
                      "the file as UTF-8 and import it again."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Reading file '%1'."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog",
                      "Line %1 of file '%2' holds a character that cannot be stored (a zero "
                      "character or a lone surrogate). Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Please report this error."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Import might be incorrect."),
    QT_TRANSLATE_NOOP(
        "ImportLuPODialog",
        "There are maybe more lines with a similar problem. Those warnings will be skipped now."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Only %1 fields found. Exdpected %2 fields in line %3."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Please report this error."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Unknown field separator in line %1."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Can't open file '%1'."),
    QT_TRANSLATE_NOOP("ImportLuPODialog",
                      "Line %1 of file '%2' is not UTF-8 text. Nothing was imported. Please save "
                      "the file as UTF-8 and import it again."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Reading file '%1'."),
    QT_TRANSLATE_NOOP("ImportLuPODialog",
                      "Line %1 of file '%2' holds a character that cannot be stored (a zero "
                      "character or a lone surrogate). Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Please report this error."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Import might be incorrect."),
    QT_TRANSLATE_NOOP(
        "ImportNorvakDialog",
        "There are maybe more lines with a similar problem. Those warnings will be skipped now."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog",
                      "Only %1 fields found. Exdpected %2 fields in line %3."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Please report this error."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Unknown field separator in line %1."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Can't open file '%1'."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog",
                      "Line %1 of file '%2' is not UTF-8 text. Nothing was imported. Please save "
                      "the file as UTF-8 and import it again."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Reading file '%1'."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog",
                      "Line %1 of file '%2' holds a character that cannot be stored (a zero "
                      "character or a lone surrogate). Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Please report this error."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Import might be incorrect."),
    QT_TRANSLATE_NOOP(
        "ImportOrvoDialog",
        "There are maybe more lines with a similar problem. Those warnings will be skipped now."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Only %1 fields found. Exdpected %2 fields in line %3."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Please report this error."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Unknown field separator in line %1."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Can't open file '%1'."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog",
                      "Line %1 of file '%2' is not UTF-8 text. Nothing was imported. Please save "
                      "the file as UTF-8 and import it again."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Reading file '%1'."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog",
                      "Line %1 of file '%2' holds a character that cannot be stored (a zero "
                      "character or a lone surrogate). Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Please report this error."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Import might be incorrect."),
    QT_TRANSLATE_NOOP(
        "ImportUntisDialog",
        "There are maybe more lines with a similar problem. Those warnings will be skipped now."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Only %1 fields found. Exdpected %2 fields in line %3."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Please report this error."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Unknown field separator in line %1."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Can't open file '%1'."),
    QT_TRANSLATE_NOOP("ImportUntisDialog",
                      "Line %1 of file '%2' is not UTF-8 text. Nothing was imported. Please save "
                      "the file as UTF-8 and import it again."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Reading file '%1'."),
    QT_TRANSLATE_NOOP("ImportUntisDialog",
                      "Line %1 of file '%2' holds a character that cannot be stored (a zero "
                      "character or a lone surrogate). Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Please report this error."),
};

} // namespace

namespace {

// The occurrences of a candidate outside double-quoted text.
qsizetype countOutsideQuotes(const QString& line, QChar candidate)
{
    // A doubled quote inside a quoted text flips the flag twice and so leaves it as it was. For
    // the line "a;b";c and a semicolon the count is 1, as the first one lies inside quotes. After
    // a quote that is never closed, the rest of the line counts as quoted.
    qsizetype count = 0;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == candidate && !quoted)
            ++count;
    }
    return count;
}

// readText() takes these bytes off before decoding, because decode() would keep them as a
// character at the start of the first line.
const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// The lines of a file's bytes or text: LF or CR LF ends a line, and a last
// line without an end counts as well.
template <typename Text> class Lines {
public:
    explicit Lines(const Text& text) : m_text(text) {}

    // An empty text has no lines, and a text that ends in LF has no extra empty line after it. The
    // text is held by reference and must outlive this object.
    bool atEnd() const { return m_at >= m_text.size(); }
    Text next()
    {
        qsizetype end = m_text.indexOf('\n', m_at);
        // following is fixed before end moves back over a CR, so the next call starts behind the
        // LF. For the text a, CR, LF, b, end is 2 and following 3; the CR at 1 moves end to 1,
        // which gives a, and the second call gives b.
        const qsizetype following = end < 0 ? m_text.size() : end + 1;
        if (end < 0)
            end = m_text.size();
        // The first test keeps the look-back inside this line; for an empty line at the start of
        // the text it would read index -1.
        if (end > m_at && m_text.at(end - 1) == '\r')
            --end;
        Text line = m_text.mid(m_at, end - m_at);
        m_at = following;
        return line;
    }

private:
    const Text& m_text;
    qsizetype m_at = 0;
};

// The text of some UTF-8 bytes; false when they are not UTF-8. A byte-order
// mark that is not the file's first is a character of the text.
bool decode(const QByteArray& bytes, QString& text)
{
    // Stateless makes a character cut off at the end of the bytes an error instead of leaving it
    // open for a later call. firstNonUtf8Line() relies on this to find a line that ends in half a
    // character.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    // The conversion happens when the result is assigned to the QString, so hasError() must come
    // after this line.
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The number of the first line (from 1, the header included) that holds a
// text the database cannot store, 0 when every line can be stored.
int firstUnstorableLine(const QString& text)
{
    // The header is tested too, even when readLines() will drop it, so a bad character there
    // refuses the file as well.
    Lines<QString> lines(text);
    for (int number = 1; !lines.atEnd(); ++number)
        if (!StorableText::isStorable(lines.next()))
            return number;
    return 0;
}

// The number of the first line (from 1, the header included) that is not
// UTF-8, 0 when every line is.
int firstNonUtf8Line(const QByteArray& bytes)
{
    // The bytes can be split before decoding because in UTF-8 the bytes of LF and CR never occur
    // inside a longer character.
    Lines<QByteArray> lines(bytes);
    QString text;
    for (int number = 1; !lines.atEnd(); ++number)
        if (!decode(lines.next(), text))
            return number;
    return 0;
}

// The text of a whole file without the byte-order mark that may open it;
// false, with the number of the first line that is not UTF-8, when it is not.
bool readText(QFile& file, QString& text, int& badLine)
{
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(byteOrderMark))
        bytes.remove(0, byteOrderMark.size());
    // Line ends are UTF-8 characters of their own, so the whole is UTF-8
    // exactly when every line is.
    if (decode(bytes, text))
        return true;
    badLine = firstNonUtf8Line(bytes);
    return false;
}

// Applies the field-count rules of one file. read() makes a new object for each file, so the
// warned flag starts afresh there.
class FieldCountCheck {
public:
    FieldCountCheck(const CsvFileRules& rules, QString& log) : m_rules(rules), m_log(log) {}

    // False when the line is too short to be read.
    bool passes(qsizetype fields, int lineNumber)
    {
        // A short line fails in each branch; the rules decide only how it is logged: without a
        // message function not at all, by default for each such line, and with shortLineWarnedOnce
        // only while no warning of either kind has been given.
        if (fields < m_rules.minimumFields) {
            if (!m_rules.shortLineMessage)
                return false;
            if (!m_rules.shortLineWarnedOnce)
                appendLogLine(m_log, m_rules.shortLineMessage(fields, lineNumber));
            else if (!m_warned)
                warnOnce(m_rules.shortLineMessage(fields, lineNumber));
            return false;
        }
        // A line that is long enough but has an unexpected number of fields is still read. With
        // minimumFields 5 and exactly(7), 4 fields fail, 6 pass with a warning if none was given
        // yet, and 7 pass silently.
        if (m_rules.expectedFields && !m_rules.expectedFields(fields) && !m_warned)
            warnOnce(
                importText(m_rules.context, m_rules.fieldCountWarning).arg(fields).arg(lineNumber) +
                QLatin1Char(' ') + importText(m_rules.context, "Import might be incorrect."));
        return true;
    }

private:
    void warnOnce(const QString& message)
    {
        appendLogLine(m_log, message);
        appendLogLine(m_log, importText(m_rules.context,
                                        "There are maybe more lines with a similar problem. "
                                        "Those warnings will be skipped now.") +
                                 QLatin1Char('\n'));
        m_warned = true;
    }

    const CsvFileRules& m_rules;
    QString& m_log;
    bool m_warned = false;
};

} // namespace

QString importText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

QString importCount(const char* context, const char* text, qsizetype count)
{
    // The nullptr fills the disambiguation parameter, which stands before the count. Qt also puts
    // the count in place of %n.
    return QCoreApplication::translate(context, text, nullptr, int(count));
}

std::function<bool(qsizetype)> CsvFileRules::exactly(qsizetype count)
{
    return [count](qsizetype fields) {
        return fields == count;
    };
}

std::function<QString(qsizetype, int)> CsvFileRules::onlyFound(const char* context,
                                                               const QString& expected)
{
    // expected is copied into the function, but context is only a pointer, so its text must live
    // as long as the rules do. The message is translated when a short line turns up, not when the
    // rules are built.
    return [context, expected](qsizetype fields, int lineNumber) {
        return importText(context, "Only %1 fields found. Exdpected %2 fields in line %3.")
                   .arg(QString::number(fields), expected, QString::number(lineNumber)) +
               QLatin1Char(' ') + importText(context, "Please report this error.");
    };
}

CsvFileRules CsvFileRules::chosenFile(const QString& path, const char* context)
{
    // The separators stay empty here, so a caller that goes on to read() must fill them in, or
    // detectSeparator() finds none.
    CsvFileRules rules;
    rules.path = path;
    rules.shownName = path;
    rules.context = context;
    return rules;
}

QString CsvFileReader::detectSeparator(const QString& line, const CsvFileRules& rules)
{
    // Separators inside quoted texts would make a line that the export wrote
    // with commas look like a semicolon line (or the other way round), so
    // where a format asks for it the real separators decide first.
    if (rules.realSeparatorsFirst)
        for (const QString& candidate : rules.separators)
            if (countOutsideQuotes(line, candidate.at(0)) >= rules.threshold)
                return candidate;
    // The first candidate to reach the threshold wins, even if a later one occurs more often. With
    // threshold 1 and the candidates semicolon, comma, the line "a;b",c gives a semicolon here,
    // but a comma when realSeparatorsFirst is set, since only the comma lies outside the quotes.
    for (const QString& candidate : rules.separators)
        if (line.count(candidate) >= rules.threshold)
            return candidate;
    return QString();
}

CsvFileReader::Result CsvFileReader::readLines(const CsvFileRules& rules, QString& log,
                                               const TextHandler& handleLine, int* dataLines)
{
    const auto text = [&rules](const char* source) {
        return importText(rules.context, source);
    };
    QFile file(rules.path);
    if (!file.open(QIODevice::ReadOnly)) {
        appendLogLine(log, text("Can't open file '%1'.").arg(rules.shownName));
        return Result::NotOpened;
    }
    // Names with replacement characters in them would be stored as if they
    // were right, so a file in another encoding is not used at all.
    QString content;
    if (int badLine = 0; !readText(file, content, badLine)) {
        appendLogLine(log, text("Line %1 of file '%2' is not UTF-8 text. Nothing was imported. "
                                "Please save the file as UTF-8 and import it again.")
                               .arg(QString::number(badLine), rules.shownName));
        return Result::Refused;
    }
    // Skipping such a line would import the file without it, so the whole
    // file is refused, as one in another encoding is.
    if (const int badLine = firstUnstorableLine(content); badLine > 0) {
        appendLogLine(log, text("Line %1 of file '%2' holds a character that cannot be stored (a "
                                "zero character or a lone surrogate). Nothing was imported.")
                               .arg(QString::number(badLine), rules.shownName));
        return Result::Refused;
    }
    appendLogLine(log, text("Reading file '%1'.").arg(rules.shownName));
    const bool headerDropped = rules.header == CsvFileRules::Header::Dropped;
    Lines<QString> lines(content);
    for (int index = 0; !lines.atEnd(); ++index) {
        const QString line = lines.next();
        if (index == 0 && headerDropped)
            continue;
        const bool header = index == 0 && rules.header == CsvFileRules::Header::DecidesSeparator;
        // The count is added to what is already there, which lets a series sum over its files. A
        // blank line is not counted but still goes to the handler.
        if (dataLines && !header && !line.trimmed().isEmpty())
            ++*dataLines;
        handleLine(line, headerDropped ? index : index + 1);
    }
    return Result::Read;
}

CsvFileReader::Result CsvFileReader::read(const CsvFileRules& rules, QString& log,
                                          const LineHandler& handleLine, int* dataLines)
{
    const bool headerDecides = rules.header == CsvFileRules::Header::DecidesSeparator;
    QString fileSeparator = rules.fallbackSeparator;
    FieldCountCheck fieldCount(rules, log);
    QStringList fields;
    const auto unknownSeparator = [&](int lineNumber) {
        appendLogLine(
            log, importText(rules.context, "Unknown field separator in line %1.").arg(lineNumber) +
                     QLatin1Char(' ') + importText(rules.context, rules.unknownSeparatorAdvice));
    };
    // The function passed here captures locals by reference, which works because readLines() makes
    // all its calls before it returns.
    return readLines(
        rules, log,
        [&](const QString& line, int lineNumber) {
            QString separator = fileSeparator;
            if (headerDecides && lineNumber == 1) {
                separator = detectSeparator(line, rules);
                if (separator.isEmpty())
                    unknownSeparator(lineNumber);
                else
                    fileSeparator = separator;
                return;
            }
            if (!headerDecides) {
                separator = detectSeparator(line, rules);
                // Such a line is skipped, yet readLines() has already counted it as a data line
                // unless it is blank.
                if (separator.isEmpty()) {
                    unknownSeparator(lineNumber);
                    return;
                }
            }
            convert::splitCsvLine(fields, log, true, line, lineNumber, rules.textSeparator,
                                  separator);
            if (!fieldCount.passes(fields.size(), lineNumber))
                return;
            // The data line exists only during this call, so a handler must copy what it wants to
            // keep.
            CsvDataLine dataLine(fields, lineNumber, log, rules.context);
            handleLine(dataLine);
        },
        dataLines);
}

ImportReading::Outcome CsvFileReader::readInput(const CsvFileRules& rules, QString& log,
                                                const LineHandler& handleLine)
{
    int dataLines = 0;
    // NotOpened becomes Refused too, since without its only file the import has no input.
    if (read(rules, log, handleLine, &dataLines) != Result::Read)
        return ImportReading::Outcome::Refused;
    // A file with only a dropped or deciding header is Empty. Lines skipped for their length still
    // count, so a file made up of too short lines is Read.
    return dataLines > 0 ? ImportReading::Outcome::Read : ImportReading::Outcome::Empty;
}

bool CsvFileSeries::isRead(CsvFileReader::Result result)
{
    // The flag is overwritten, not combined, which works because read() and readLines() do not get
    // here once it is set. A missing file leaves it false, so the next file is still read.
    m_refused = result == CsvFileReader::Result::Refused;
    return result == CsvFileReader::Result::Read;
}

bool CsvFileSeries::read(const CsvFileRules& rules, const CsvFileReader::LineHandler& handleLine)
{
    // The flag must be tested first: the short-circuit keeps a later file from being opened and
    // from clearing the refusal.
    return !m_refused && isRead(CsvFileReader::read(rules, m_log, handleLine, &m_dataLines));
}

bool CsvFileSeries::readLines(const CsvFileRules& rules,
                              const CsvFileReader::TextHandler& handleLine)
{
    return !m_refused && isRead(CsvFileReader::readLines(rules, m_log, handleLine, &m_dataLines));
}

ImportReading::Outcome CsvFileSeries::outcome() const
{
    // The refusal is tested before the count because earlier files may have raised the count.
    // Missing files alone give Empty here, not Refused as in readInput().
    if (m_refused)
        return ImportReading::Outcome::Refused;
    return m_dataLines > 0 ? ImportReading::Outcome::Read : ImportReading::Outcome::Empty;
}
