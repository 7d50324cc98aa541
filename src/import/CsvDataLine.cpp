/*
 * Turns the text fields of one import line into ids, numbers, texts and hours, and logs a message
 * wherever a field breaks a rule. The typed readers fetch their text through field(), so a short
 * line behaves as if its missing columns were empty. A bad value does not stop the reading: the
 * caller gets a fallback, and for hours a 0 says that the line is refused. Messages end up in the
 * log the import shares, looked up in the translation context given at construction.
 */
#include "import/CsvDataLine.h"

#include "store/DatasetTables.h"

#include <QCoreApplication>

namespace {

// The texts are translated in the caller's context, which the translation
// tools cannot follow: they are named here for every caller.
[[maybe_unused]] constexpr const char* callerContextTexts[] = {
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "%1 is not a number."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Number %1 in line %2 coloumn %3 is too small."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog",
                      "Hours %1 in line %2 of file '%3' are more than %4. Line skipped."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog",
                      "Hours %1 in line %2 of file '%3' are less than 1. Line skipped."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Missing %1 in line %2."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "%1 is not a number."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Number %1 in line %2 coloumn %3 is too small."),
    QT_TRANSLATE_NOOP("ImportLuPODialog",
                      "Hours %1 in line %2 of file '%3' are more than %4. Line skipped."),
    QT_TRANSLATE_NOOP("ImportLuPODialog",
                      "Hours %1 in line %2 of file '%3' are less than 1. Line skipped."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Missing %1 in line %2."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "%1 is not a number."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Number %1 in line %2 coloumn %3 is too small."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog",
                      "Hours %1 in line %2 of file '%3' are more than %4. Line skipped."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog",
                      "Hours %1 in line %2 of file '%3' are less than 1. Line skipped."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Missing %1 in line %2."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "%1 is not a number."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Number %1 in line %2 coloumn %3 is too small."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog",
                      "Hours %1 in line %2 of file '%3' are more than %4. Line skipped."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog",
                      "Hours %1 in line %2 of file '%3' are less than 1. Line skipped."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Missing %1 in line %2."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "%1 is not a number."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Number %1 in line %2 coloumn %3 is too small."),
    QT_TRANSLATE_NOOP("ImportUntisDialog",
                      "Hours %1 in line %2 of file '%3' are more than %4. Line skipped."),
    QT_TRANSLATE_NOOP("ImportUntisDialog",
                      "Hours %1 in line %2 of file '%3' are less than 1. Line skipped."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Missing %1 in line %2."),
};

} // namespace

QString importTr(const char* text)
{
    return QCoreApplication::translate("ImportNorvakDialog", text);
}

void appendLogLine(QString& log, const QString& text)
{
    log += text + QLatin1Char('\n');
}

// The fields are copied, but the log is held by reference and the context as a bare pointer, so
// both must outlive this object.
CsvDataLine::CsvDataLine(const QStringList& fields, int lineNumber, QString& log,
                         const char* context)
    : m_fields(fields), m_lineNumber(lineNumber), m_log(log), m_context(context)
{
}

QString CsvDataLine::translated(const char* text) const
{
    return QCoreApplication::translate(m_context, text);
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
    // toInt gives 0 on failure, which includes numbers too large for an int, so id() means
    // something only while hasId() is true. A text of 007 gives the id 7 but keeps 007 as
    // idText().
    m_id = text.toInt(&ok, 10);
    if (ok) {
        m_idText = text;
        return;
    }
    message(translated("%1 is not a number.").arg(text));
    m_idText.clear();
}

QString CsvDataLine::text(int index, const char* tooLargeMessage)
{
    const QString value = field(index);
    if (value.size() > maxTextLength)
        message(translated(tooLargeMessage).arg(value));
    return value;
}

int CsvDataLine::number(int index, int minimum, int fallback, bool zeroRefused)
{
    const QString value = field(index);
    // Empty is tested before parsing because toInt fails on an empty text, which would then be
    // logged as not a number.
    if (value.isEmpty())
        return fallback;
    bool ok = false;
    const int parsed = value.toInt(&ok, 10);
    if (!ok) {
        message(translated("%1 is not a number.").arg(value));
        return fallback;
    }
    // zeroRefused matters when the minimum is below 1: with minimum -1, a field of -1 passes, 0 is
    // refused and -2 is too small. The fallback is not tested against the minimum, so it may lie
    // outside the accepted range.
    if (parsed < minimum || (zeroRefused && parsed == 0)) {
        message(translated("Number %1 in line %2 coloumn %3 is too small.")
                    .arg(value, QString::number(m_lineNumber), QString::number(index + 1)));
        return fallback;
    }
    return parsed;
}

int CsvDataLine::refuseAboveMaximum(int hours, const QString& fileName)
{
    // Accepted hours are at least 1, so 0 can stand for a refused line: 99 comes back as 99, while
    // 100 is logged and gives 0.
    if (hours <= maxHours)
        return hours;
    message(translated("Hours %1 in line %2 of file '%3' are more than %4. Line skipped.")
                .arg(QString::number(hours), QString::number(m_lineNumber), fileName,
                     QString::number(maxHours)));
    return 0;
}

int CsvDataLine::hours(int index, const QString& fileName)
{
    const QString value = field(index);
    bool ok = false;
    const int parsed = value.toInt(&ok, 10);
    // number() parses the field again to tell two failures apart: an empty field gives 1 silently,
    // a text such as abc gives 1 with a message.
    if (!ok)
        return number(index, 1, 1);
    if (parsed >= 1)
        return refuseAboveMaximum(parsed, fileName);
    message(translated("Hours %1 in line %2 of file '%3' are less than 1. Line skipped.")
                .arg(QString::number(parsed), QString::number(m_lineNumber), fileName));
    return 0;
}

int CsvDataLine::hoursOrOne(int index, const QString& fileName, const QString& notANumber,
                            const QString& tooSmall)
{
    const QString value = field(index);
    bool ok = false;
    const int parsed = value.toInt(&ok, 10);
    // Unlike in hours(), an empty field is logged here too, with the notANumber message, and 0 or
    // a negative number gives 1 instead of refusing the line.
    if (!ok || parsed < 1) {
        message((ok ? tooSmall : notANumber).arg(value));
        return 1;
    }
    return refuseAboveMaximum(parsed, fileName);
}

bool CsvDataLine::missing(const QString& value, const char* noun)
{
    if (!value.isEmpty())
        return false;
    // The noun is translated on its own before it goes into the sentence, so it must be a source
    // text of the same context.
    message(
        translated("Missing %1 in line %2.").arg(translated(noun), QString::number(m_lineNumber)));
    return true;
}
