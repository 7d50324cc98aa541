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

// Reads a quoted field from the front of rest (its opening separator already
// passed). Returns true when a field separator closed it.
bool readQuotedField(LineRest& rest, QString& field, QString& log, bool warn, int lineNumber,
                     const QString& textSeparator, const QString& fieldSeparator)
{
    for (;;) {
        if (rest.isEmpty())
            return false;
        if (rest.size() == 1) {
            if (rest.take(0) != textSeparator) {
                if (warn)
                    log += warning(QT_TRANSLATE_NOOP("convert", "Missing closing text separator "
                                                                "in line %1. Import might be "
                                                                "incorrect."),
                                   lineNumber);
                field += rest.take(0);
            }
            rest.at = rest.line.size();
            return false;
        }
        const QStringView c = rest.take(0);
        if (c != textSeparator) {
            field += c;
            ++rest.at;
            continue;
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

bool readPlainField(LineRest& rest, QString& field, const QString& fieldSeparator)
{
    while (!rest.isEmpty()) {
        const QStringView c = rest.take(0);
        ++rest.at;
        if (c == fieldSeparator)
            return true;
        field += c;
    }
    return false;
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
