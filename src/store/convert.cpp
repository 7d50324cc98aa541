#include "store/convert.h"

namespace {

QString warning(const char* text, int lineNumber)
{
    return convert::tr(text).arg(lineNumber) + QLatin1Char('\n');
}

// The rest of a line from position at on; fields are taken by moving the
// position, so that a long line is read in one pass.
struct LineRest {
    const QString& line;
    qsizetype at = 0;

    bool isEmpty() const { return at >= line.size(); }
    qsizetype size() const { return line.size() - at; }
    QStringView take(qsizetype offset) const { return QStringView(line).mid(at + offset, 1); }
};

// Appends the line's text from from to to, if any, so that a field nothing
// was added to stays as it was.
void appendPart(QString& field, const QString& line, qsizetype from, qsizetype to)
{
    if (to > from)
        field += QStringView(line).mid(from, to - from);
}

// Reads a quoted field from the front of rest (its opening separator already
// passed). Returns true when a field separator closed it. The text separator
// is one character: only then did the field open with it.
bool readQuotedField(LineRest& rest, QString& field, QString& log, bool warn, int lineNumber,
                     const QString& textSeparator, const QString& fieldSeparator)
{
    const QChar quote = textSeparator.at(0);
    for (;;) {
        if (rest.isEmpty())
            return false;
        if (rest.line.at(rest.at) != quote) {
            // Everything up to the next text separator belongs to the field;
            // without one the field runs to the line's end and is not closed.
            const qsizetype next = rest.line.indexOf(quote, rest.at);
            if (next < 0) {
                if (warn)
                    log += warning(QT_TRANSLATE_NOOP("convert", "Missing closing text separator "
                                                                "in line %1. Import might be "
                                                                "incorrect."),
                                   lineNumber);
                appendPart(field, rest.line, rest.at, rest.line.size());
                rest.at = rest.line.size();
                return false;
            }
            appendPart(field, rest.line, rest.at, next);
            rest.at = next;
            continue;
        }
        if (rest.size() == 1) {
            rest.at = rest.line.size();
            return false;
        }
        const QStringView next = rest.take(1);
        if (next == fieldSeparator) {
            rest.at += 2;
            return true;
        }
        if (next == textSeparator) {
            field += textSeparator;
            rest.at += 2;
            continue;
        }
        if (warn)
            log += warning(QT_TRANSLATE_NOOP("convert", "Missing field or text separator in line "
                                                        "%1. Import might be incorrect."),
                           lineNumber);
        ++rest.at;
    }
}

// Only a one-character field separator can end a plain field.
bool readPlainField(LineRest& rest, QString& field, const QString& fieldSeparator)
{
    const qsizetype end =
        fieldSeparator.size() == 1 ? rest.line.indexOf(fieldSeparator.at(0), rest.at) : -1;
    if (end < 0) {
        appendPart(field, rest.line, rest.at, rest.line.size());
        rest.at = rest.line.size();
        return false;
    }
    appendPart(field, rest.line, rest.at, end);
    rest.at = end + 1;
    return true;
}

} // namespace

QString convert::escapeCsv(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
}

void convert::splitCsvLine(QStringList& fields, QString& log, bool warn, const QString& line,
                           int lineNumber, const QString& textSeparator,
                           const QString& fieldSeparator)
{
    fields.clear();
    LineRest rest{line};
    while (!rest.isEmpty()) {
        QString field;
        bool closedBySeparator;
        if (!textSeparator.isEmpty() && rest.take(0) == textSeparator) {
            ++rest.at;
            closedBySeparator =
                readQuotedField(rest, field, log, warn, lineNumber, textSeparator, fieldSeparator);
        } else {
            closedBySeparator = readPlainField(rest, field, fieldSeparator);
        }
        fields.append(field);
        if (closedBySeparator && rest.isEmpty())
            fields.append(QString());
    }
}
