#include "import/CsvDataLine.h"

#include "store/DatasetTables.h"

#include <QCoreApplication>

QString importTr(const char* text)
{
    return QCoreApplication::translate("ImportNorvakDialog", text);
}

void appendLogLine(QString& log, const QString& text)
{
    log += text + QLatin1Char('\n');
}

CsvDataLine::CsvDataLine(const QStringList& fields, int lineNumber, QString& log)
    : m_fields(fields), m_lineNumber(lineNumber), m_log(log)
{
}

QString CsvDataLine::field(int index) const
{
    return index < m_fields.size() ? m_fields.at(index) : QString();
}

void CsvDataLine::message(const QString& text)
{
    appendLogLine(m_log, text);
}

void CsvDataLine::readId()
{
    const QString text = field(0);
    bool ok = false;
    m_id = text.toInt(&ok, 10);
    if (ok) {
        m_idText = text;
        return;
    }
    message(importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog", "%1 is not a number.")).arg(text));
    m_idText.clear();
}

QString CsvDataLine::text(int index, const char* tooLargeMessage)
{
    const QString value = field(index);
    if (value.size() > maxTextLength)
        message(importTr(tooLargeMessage).arg(value));
    return value;
}

int CsvDataLine::number(int index, int minimum, int fallback, bool zeroRefused)
{
    const QString value = field(index);
    if (value.isEmpty())
        return fallback;
    bool ok = false;
    const int parsed = value.toInt(&ok, 10);
    if (!ok) {
        message(
            importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog", "%1 is not a number.")).arg(value));
        return fallback;
    }
    if (parsed < minimum || (zeroRefused && parsed == 0)) {
        message(importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog",
                                           "Number %1 in line %2 coloumn %3 is too small."))
                    .arg(value)
                    .arg(m_lineNumber)
                    .arg(index + 1));
        return fallback;
    }
    return parsed;
}

int CsvDataLine::hours(int index, const QString& fileName)
{
    const QString value = field(index);
    bool ok = false;
    const int parsed = value.toInt(&ok, 10);
    if (!ok)
        return number(index, 1, 1);
    if (parsed >= 1 && parsed <= maxHours)
        return parsed;
    if (parsed < 1)
        message(importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog",
                                           "Hours %1 in line %2 of file '%3' are less than 1. "
                                           "Line skipped."))
                    .arg(parsed)
                    .arg(m_lineNumber)
                    .arg(fileName));
    else
        message(importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog",
                                           "Hours %1 in line %2 of file '%3' are more than %4. "
                                           "Line skipped."))
                    .arg(parsed)
                    .arg(m_lineNumber)
                    .arg(fileName)
                    .arg(maxHours));
    return 0;
}

bool CsvDataLine::missing(const QString& value, const char* noun)
{
    if (!value.isEmpty())
        return false;
    message(importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog", "Missing %1 in line %2."))
                .arg(importTr(noun))
                .arg(m_lineNumber));
    return true;
}
