/*
 * Turns a delimited text export into lists of fields, one call of the caller's handler per usable
 * line. readRaw opens the file and passes on raw lines; read runs on top of it with a lambda that
 * numbers each line, picks its separator, splits it and checks the field count. Messages collect
 * in the caller's log. Both return false only when the file can't be opened, so true doesn't mean
 * that any line was usable.
 */
#include "import/ForeignFileReader.h"

#include "store/convert.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {
void logLine(QString& log, const QString& text)
{
    log += text + QLatin1Char('\n');
}
} // namespace

bool ForeignFileReader::readRaw(const QString& directory, const char* context,
                                const QString& fileName, QString& log,
                                const std::function<void(const QString&)>& handle)
{
    QFile file(directory + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        logLine(log, QCoreApplication::translate(context, "Can't open file '%1'.").arg(fileName));
        return false;
    }
    logLine(log, QCoreApplication::translate(context, "Reading file '%1'.").arg(fileName));
    QTextStream stream(&file);
    while (!stream.atEnd())
        handle(stream.readLine());
    return true;
}

bool ForeignFileReader::read(const QString& directory, const ForeignFileRules& rules, QString& log,
                             const LineHandler& handle)
{
    auto tr = [&](const char* text) {
        return QCoreApplication::translate(rules.context, text);
    };
    bool warned = false;
    // Counting starts so that the first data line is 1: with a header, the first line raises -1 to
    // 0 and is skipped. Line numbers in messages therefore leave the header out.
    int number = rules.header ? -1 : 0;
    // One list serves all lines, so a handler that keeps fields after its call must copy them.
    QStringList fields;
    return readRaw(directory, rules.context, rules.fileName, log, [&](const QString& line) {
        if (++number == 0)
            return;
        QString separator;
        // The first candidate that occurs often enough wins, even if a later one occurs more
        // often, so the order of rules.separators matters. Separators inside quotes count too, as
        // splitting comes later.
        for (const QString& candidate : rules.separators)
            if (separator.isEmpty() && line.count(candidate) >= rules.threshold)
                separator = candidate;
        if (separator.isEmpty()) {
            logLine(log, tr("Unknown field separator in line %1.").arg(number) + " " +
                             tr("Please report this error."));
            return;
        }
        convert::splitCsvLine(fields, log, true, line, number, QStringLiteral("\""), separator);
        const int count = int(fields.size());
        const bool shortLine = count < rules.minimumFields;
        QString warning;
        if (shortLine && rules.expectedText)
            warning = tr("Only %1 fields found. Exdpected %2 fields in line %3.")
                          .arg(QString::number(count), QString::fromLatin1(rules.expectedText),
                               QString::number(number)) +
                      " " + tr("Please report this error.");
        else if (!shortLine && rules.countExpected && !rules.countExpected(count))
            warning = tr(rules.fieldCountWarning).arg(count).arg(number) + " " +
                      tr("Import might be incorrect.");
        // Only the first field count warning of a file is logged, whichever kind it is; unknown
        // separators are logged for each line.
        if (!warning.isEmpty() && !warned) {
            logLine(log, warning);
            logLine(log, tr("There are maybe more lines with a similar problem. Those "
                            "warnings will be skipped now.") +
                             "\n");
            warned = true;
        }
        // Short lines are dropped, so a handler can index up to minimumFields - 1. A line with a
        // merely unexpected count is still handed on.
        if (!shortLine)
            handle(fields, number);
    });
}
