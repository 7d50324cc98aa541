#include "import/CsvFileReader.h"

#include "import/CsvDataLine.h"
#include "store/convert.h"

#include <QFile>
#include <QTextStream>

namespace {

// The occurrences of a candidate outside double-quoted text.
qsizetype countOutsideQuotes(const QString& line, QChar candidate)
{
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

} // namespace

QString CsvFileReader::detectSeparator(const QString& line, const CsvFileRules& rules)
{
    // Separators inside quoted texts would make a line that the export wrote
    // with commas look like a semicolon line (or the other way round), so
    // the real separators decide first.
    for (const QString& candidate : rules.separators)
        if (countOutsideQuotes(line, candidate.at(0)) >= rules.threshold)
            return candidate;
    for (const QString& candidate : rules.separators)
        if (line.count(candidate) >= rules.threshold)
            return candidate;
    return QString();
}

bool CsvFileReader::read(const QString& directory, const CsvFileRules& rules, QString& log,
                         const LineHandler& handleLine)
{
    QFile file(directory + QLatin1Char('/') + rules.fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        appendLogLine(log,
                      importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog", "Can't open file '%1'."))
                          .arg(rules.fileName));
        return false;
    }
    appendLogLine(log, importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog", "Reading file '%1'."))
                           .arg(rules.fileName));
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    if (!stream.atEnd())
        stream.readLine();
    bool fieldCountWarned = false;
    QStringList fields;
    for (int lineNumber = 1; !stream.atEnd(); ++lineNumber) {
        const QString line = stream.readLine();
        // A zero character cannot travel inside an SQL text; such a line
        // comes from a binary file, not from a csv export.
        if (line.contains(QChar(0))) {
            appendLogLine(log,
                          importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog",
                                                     "Line %1 holds binary data. Line skipped."))
                              .arg(lineNumber));
            continue;
        }
        const QString separator = detectSeparator(line, rules);
        if (separator.isEmpty()) {
            appendLogLine(log, importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog",
                                                          "Unknown field separator in line %1."))
                                       .arg(lineNumber) +
                                   QLatin1Char(' ') +
                                   importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog",
                                                              "Please report this error.")));
            continue;
        }
        convert::splitCsvLine(fields, log, true, line, lineNumber, QStringLiteral("\""), separator);
        if (fields.size() < rules.minimumFields) {
            appendLogLine(log, importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog",
                                                          "Not enough fields in line %1."))
                                   .arg(lineNumber));
            continue;
        }
        if (fields.size() != rules.expectedFields && !fieldCountWarned) {
            appendLogLine(log,
                          importTr(rules.fieldCountWarning).arg(fields.size()).arg(lineNumber) +
                              QLatin1Char(' ') +
                              importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog",
                                                         "Import might be incorrect.")));
            appendLogLine(log, importTr(QT_TRANSLATE_NOOP(
                                   "ImportNorvakDialog",
                                   "There are maybe more lines with a similar problem. Those "
                                   "warnings will be skipped now.")) +
                                   QLatin1Char('\n'));
            fieldCountWarned = true;
        }
        CsvDataLine dataLine(fields, lineNumber, log);
        dataLine.readId();
        handleLine(dataLine);
    }
    return true;
}
