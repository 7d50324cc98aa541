#include "store/convert.h"

namespace {

QString warning(const char* text, int lineNumber)
{
    return convert::tr(text).arg(lineNumber) + QLatin1Char('\n');
}

// Reads a quoted field from the front of rest (its opening separator already
// removed). Returns true when a field separator closed it.
bool readQuotedField(QString& rest, QString& field, QString& log, bool warn, int lineNumber,
                     const QString& textSeparator, const QString& fieldSeparator)
{
    for (;;) {
        if (rest.isEmpty())
            return false;
        if (rest.size() == 1) {
            if (rest != textSeparator) {
                if (warn)
                    log += warning(QT_TRANSLATE_NOOP("convert", "Missing closing text separator "
                                                                "in line %1. Import might be "
                                                                "incorrect."),
                                   lineNumber);
                field += rest;
            }
            rest.clear();
            return false;
        }
        const QString c = rest.left(1);
        if (c != textSeparator) {
            field += c;
            rest.remove(0, 1);
            continue;
        }
        const QString next = rest.mid(1, 1);
        if (next == fieldSeparator) {
            rest.remove(0, 2);
            return true;
        }
        if (next == textSeparator) {
            field += textSeparator;
            rest.remove(0, 2);
            continue;
        }
        if (warn)
            log += warning(QT_TRANSLATE_NOOP("convert", "Missing field or text separator in line "
                                                        "%1. Import might be incorrect."),
                           lineNumber);
        rest.remove(0, 1);
    }
}

bool readPlainField(QString& rest, QString& field, const QString& fieldSeparator)
{
    while (!rest.isEmpty()) {
        const QString c = rest.left(1);
        rest.remove(0, 1);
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
    QString rest = line;
    while (!rest.isEmpty()) {
        QString field;
        bool closedBySeparator;
        if (!textSeparator.isEmpty() && rest.left(1) == textSeparator) {
            rest.remove(0, 1);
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
