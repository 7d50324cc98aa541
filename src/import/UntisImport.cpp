#include "import/UntisImport.h"

#include "import/ForeignFileReader.h"
#include "import/ImportStatements.h"
#include "import/UntisCourseList.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString untisTr(const char* text)
{
    return QCoreApplication::translate("ImportUntisDialog", text);
}

void logLine(QString& log, const QString& text)
{
    log += text + QLatin1Char('\n');
}

template <typename T> bool addNew(QSet<T>& seen, const T& value)
{
    const qsizetype before = seen.size();
    seen.insert(value);
    return seen.size() != before;
}

// The fields a line must have to be read at all, and to carry a course list.
constexpr int yearFields = 6;
constexpr int courseListFields = 11;

} // namespace

const QString UntisImport::fileName = QStringLiteral("GPU015.TXT");

ForeignFileRules UntisImport::rules()
{
    return {
        "ImportUntisDialog",
        fileName,
        {QStringLiteral(","), QStringLiteral(";")},
        13,
        yearFields,
        "14",
        [](int count) { return count == 14; },
        QT_TRANSLATE_NOOP("ImportUntisDialog", "%1 fields found. Expected 14 fields in line %2."),
        false};
}

QString UntisImport::table(const char* suffix) const
{
    return DatasetTables::tableName(m_datasetId, QString::fromLatin1(suffix));
}

QString UntisImport::text(const QStringList& fields, int index)
{
    const QString value = fields.at(index);
    if (value.size() > maxTextLength)
        logLine(log, untisTr("Name %1 is too large.").arg(value));
    return value;
}

bool UntisImport::readYears(const QString& directory, QStringList& years)
{
    return ForeignFileReader::read(directory, rules(), log, [&](const QStringList& fields, int) {
        const QString year = fields.at(4);
        if (year.size() > maxTextLength)
            logLine(log, untisTr("Name %1 is too large.").arg(year));
        else if (!years.contains(year))
            years << year;
    });
}

void UntisImport::readLine(const QStringList& fields, int lineNumber, Counts& counts)
{
    const QString line = QString::number(lineNumber);
    const QString student = text(fields, 0);
    if (addNew(m_students, student)) {
        statements << ImportStatements::insert(
            table("students"), ImportStatements::studentColumns,
            {sqlText(student), sqlText(QString()), sqlText(QString()), sqlText(QString())});
        ++counts.students;
    }
    const QString studentCourse = text(fields, 2);
    const QString tag = text(fields, 5);
    const UntisCourseList list(fields.at(10));
    if (!studentCourse.isEmpty() && !list.courses().contains(studentCourse)) {
        logLine(log,
                untisTr("Line %1: Course %2 of field 2 is not included in course list of field 10.")
                    .arg(line, studentCourse));
        return;
    }
    const QStringList names = list.subjectNames(lineNumber, log);
    if (list.isEmpty()) {
        logLine(log, untisTr("Line %1: Empty field 10. Please report this bug.").arg(line));
        return;
    }
    const QString subject = names.first();
    bool known = true;
    const int hours = UntisCourseList::hours(subject, known);
    if (!known)
        logLine(log,
                untisTr("Line %1: Unknown number of hours. It is set to 3. Please report this bug.")
                    .arg(line));
    for (const QString& course : list.courses()) {
        if (!addNew(m_courses, course))
            continue;
        statements << ImportStatements::insert(
            table("courses"), ImportStatements::courseColumns,
            ImportStatements::courseValues(subject, course, QString(), hours, QString(),
                                           QString()));
        ++counts.courses;
    }
    if (addNew(m_subjects, QString::number(hours) + QLatin1Char('_') + subject)) {
        statements << ImportStatements::newSubject(m_datasetId, subject, hours);
        ++counts.subjects;
    }
    statements << ImportStatements::insert(
        table("elections"),
        QStringLiteral("lastName, firstName, birthday, subject, hours, tag, desire"),
        {sqlText(student), sqlText(QString()), sqlText(QString()), sqlText(subject),
         QString::number(hours), sqlText(tag), sqlText(QString())});
    ++counts.electives;
}

void UntisImport::countLines(const Counts& counts)
{
    if (counts.students > 0)
        logLine(log, untisTr("%2 students added.").arg(counts.students));
    if (counts.subjects > 0)
        logLine(log, untisTr("%2 subjects (by hours) added.").arg(counts.subjects));
    if (counts.courses > 0)
        logLine(log, untisTr("%2 courses added.").arg(counts.courses));
    logLine(log, untisTr("%2 Electives added.").arg(counts.electives));
}

void UntisImport::readYear(const QString& directory, const QString& year)
{
    Counts counts;
    if (ForeignFileReader::read(directory, rules(), log,
                                [&](const QStringList& fields, int lineNumber) {
                                    if (fields.at(4) == year && fields.size() >= courseListFields)
                                        readLine(fields, lineNumber, counts);
                                }))
        countLines(counts);
    statements << ImportStatements::datasetNames(m_datasetId, year, year);
    // Only the row ids depend on the order; sorted, they follow the names.
    std::sort(statements.begin(), statements.end());
}
