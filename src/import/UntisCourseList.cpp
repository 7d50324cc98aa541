/*
 * Takes the course list of one import line apart: the constructor cuts the field at "~",
 * subjectNames strips the position numbers off the entries, and hours reads a number of hours off
 * the subject's ending. Odd entries are reported in the log but kept, so the caller gets one name
 * for each entry.
 */
#include "import/UntisCourseList.h"

#include "import/CsvDataLine.h"
#include "import/CsvFileReader.h"

namespace {

QString untisTr(const char* text)
{
    return importText("ImportUntisDialog", text);
}

bool endsWithAny(const QString& text, const QStringList& endings)
{
    for (const QString& ending : endings)
        if (text.endsWith(ending))
            return true;
    return false;
}

} // namespace

UntisCourseList::UntisCourseList(const QString& field)
{
    if (!field.isEmpty())
        m_courses = field.split(QLatin1Char('~'));
}

QStringList UntisCourseList::subjectNames(int lineNumber, QString& log) const
{
    const QString line = QString::number(lineNumber);
    QStringList names;
    for (int p = 1; p <= m_courses.size(); ++p) {
        QString name = m_courses.at(p - 1);
        if (!name.endsWith(QString::number(p)))
            appendLogLine(log, untisTr(QT_TRANSLATE_NOOP("ImportUntisDialog",
                                                         "Line %1: Course names are out of order."))
                                   .arg(line));
        // back() needs a character, so emptiness is tested first; an empty entry gets the message
        // and stays empty. "M1" in first place becomes "M", and "M10" in tenth place loses two
        // characters and becomes "M" too.
        if (!name.isEmpty() && name.back() >= QLatin1Char('0') && name.back() <= QLatin1Char('9'))
            // By position: the tenth entry and later carry two digits.
            name.chop(p <= 9 ? 1 : 2);
        else
            appendLogLine(
                log,
                untisTr(QT_TRANSLATE_NOOP(
                            "ImportUntisDialog",
                            "Line %1: Course name %2 of field 10 is not ending with a number."))
                    .arg(line, name));
        names << name;
    }
    // Neighbours are compared, not each name with the first: A, B, B gives one message, for the
    // second entry.
    for (int p = 1; p < names.size(); ++p)
        if (names.at(p) != names.at(p - 1))
            appendLogLine(
                log, untisTr(QT_TRANSLATE_NOOP(
                                 "ImportUntisDialog",
                                 "Line %1: Course name %2 of field 10 is different from name %3."))
                         .arg(line, names.at(p), names.at(p - 1)));
    return names;
}

int UntisCourseList::hours(const QString& subject, bool& known)
{
    known = true;
    // Case counts: "M-LK" gives 5 and "M-GK" gives 3, while "M-lk" falls through to 3 with known
    // false.
    if (endsWithAny(subject, {QStringLiteral("L"), QStringLiteral("LK"), QStringLiteral("LK_"),
                              QStringLiteral("LK__")}))
        return 5;
    if (endsWithAny(subject, {QStringLiteral("G"), QStringLiteral("GK"), QStringLiteral("GK_"),
                              QStringLiteral("GK__")}))
        return 3;
    known = false;
    return 3;
}
