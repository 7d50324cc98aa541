/*
 * Reads a comma or semicolon separated export in two passes and builds SQL text from it. readYears
 * collects the years to choose from; readYear hands the lines of one year to readLine, which
 * appends insert statements and counts them, then logs the totals and adds the dataset's name.
 * Three sets remember the students, courses and subjects already inserted. Neither they nor the
 * statements are cleared between calls, so one object serves one readYear, and its caller has to
 * look at refused() before running the statements.
 */
#include "import/UntisImport.h"

#include "import/CsvDataLine.h"
#include "import/ImportStatements.h"
#include "import/UntisCourseList.h"
#include "store/DatasetKeys.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

#include <algorithm>

namespace {

constexpr const char* context = "ImportUntisDialog";

QString untisTr(const char* text)
{
    return importText(context, text);
}

QString untisCount(const char* text, qsizetype count)
{
    return importCount(context, text, count);
}

const char* const nameTooLarge = QT_TRANSLATE_NOOP("ImportUntisDialog", "Name %1 is too large.");

// The fields a line must have to be read at all, and to carry a course list.
constexpr int yearFields = 6;
// Eleven, because fields are counted from 0 and the course list is field 10.
constexpr int courseListFields = 11;

} // namespace

const QString UntisImport::fileName = QStringLiteral("GPU015.TXT");

// No header; the separator is found per line, "," first; a line of fewer
// than six fields is skipped with a message that shares the once-per-pass
// flag with the field-count warning.
CsvFileRules UntisImport::rules(const QString& directory)
{
    // Both passes read with these rules, so a line that offered a year is cut the same way when
    // that year is imported.
    CsvFileRules rules;
    rules.shownName = fileName;
    rules.path = directory + QLatin1Char('/') + fileName;
    rules.context = context;
    rules.header = CsvFileRules::Header::None;
    rules.separators = {QStringLiteral(","), QStringLiteral(";")};
    rules.threshold = 13;
    rules.minimumFields = yearFields;
    rules.shortLineMessage = CsvFileRules::onlyFound(context, QStringLiteral("14"));
    rules.shortLineWarnedOnce = true;
    rules.expectedFields = CsvFileRules::exactly(14);
    rules.fieldCountWarning =
        QT_TRANSLATE_NOOP("ImportUntisDialog", "%1 fields found. Expected 14 fields in line %2.");
    return rules;
}

bool UntisImport::readYears(const QString& directory, QStringList& years)
{
    const CsvFileReader::Result result =
        CsvFileReader::read(rules(directory), log, [&](CsvDataLine& line) {
            // Years already in the caller's list count as seen and are not added a second time.
            const QString year = line.text(4, nameTooLarge);
            // Too long a year is not offered.
            if (year.size() <= maxTextLength && !years.contains(year))
                years << year;
        });
    return result == CsvFileReader::Result::Read;
}

// Turns one line into rows. The student comes first, before the course checks, so a student whose
// line is then turned away by a return below still gets a row, but no election from that line.
void UntisImport::readLine(CsvDataLine& line, Counts& counts)
{
    const QString number = QString::number(line.lineNumber());
    const QString student = line.text(0, nameTooLarge);
    // A student can stand on many lines, one for each election; the set keeps the later ones from
    // inserting the student again.
    if (addNew(m_students, student)) {
        statements << ImportStatements::insert(
            PerDataset::table(m_datasetId, "students"), ImportStatements::studentColumns,
            {sqlText(student), sqlText(QString()), sqlText(QString()), sqlText(QString())});
        ++counts.students;
    }
    const QString studentCourse = line.text(2, nameTooLarge);
    const QString tag = line.text(5, nameTooLarge);
    const UntisCourseList list(line.field(10));
    // A line without a course of its own passes this test. One that names a course while field 10
    // is empty ends here, so the message on an empty field 10 appears when both are empty.
    if (!studentCourse.isEmpty() && !list.courses().contains(studentCourse)) {
        line.message(
            untisTr(
                QT_TRANSLATE_NOOP(
                    "ImportUntisDialog",
                    "Line %1: Course %2 of field 2 is not included in course list of field 10."))
                .arg(number, studentCourse));
        return;
    }
    // With an empty list this returns no names and logs nothing; the return below then keeps
    // names.first() from being called on an empty list.
    const QStringList names = list.subjectNames(line.lineNumber(), log);
    if (list.isEmpty()) {
        line.message(untisTr(QT_TRANSLATE_NOOP("ImportUntisDialog",
                                               "Line %1: Empty field 10. Please report this bug."))
                         .arg(number));
        return;
    }
    // A field 10 of "M-LK1~M-LK2" gives the subject "M-LK" with 5 hours and the courses "M-LK1"
    // and "M-LK2".
    const QString subject = names.first();
    bool known = true;
    const int hours = UntisCourseList::hours(subject, known);
    if (!known)
        line.message(
            untisTr(
                QT_TRANSLATE_NOOP(
                    "ImportUntisDialog",
                    "Line %1: Unknown number of hours. It is set to 3. Please report this bug."))
                .arg(number));
    // The whole list is entered, not just the student's own course, so courses nobody has chosen
    // exist too. A course met on an earlier line keeps the subject and hours it got there.
    for (const QString& course : list.courses()) {
        if (!addNew(m_courses, course))
            continue;
        statements << ImportStatements::insert(
            PerDataset::table(m_datasetId, "courses"), ImportStatements::courseColumns,
            ImportStatements::newCourse(subject, course, QString(), hours, QString(), QString()));
        ++counts.courses;
    }
    // The key joins subject and hours, since a subject is told apart by both.
    if (addNew(m_subjects, DatasetKeys::subjectKey(subject, ImportStatements::number(hours)))) {
        statements << ImportStatements::insert(PerDataset::table(m_datasetId, "subjects"),
                                               ImportStatements::subjectColumns,
                                               ImportStatements::newSubject(subject, hours));
        ++counts.subjects;
    }
    // No set guards the elections: each line that gets this far adds one. The values must follow
    // the order of the column names given here; the file's single student name goes into lastName,
    // and firstName and birthday stay empty.
    statements << ImportStatements::insert(
        PerDataset::table(m_datasetId, "elections"),
        QStringLiteral("lastName, firstName, birthday, subject, hours, tag, desire"),
        {sqlText(student), sqlText(QString()), sqlText(QString()), sqlText(subject),
         ImportStatements::number(hours), sqlText(tag), sqlText(QString())});
    ++counts.electives;
}

// Students, subjects and courses are mentioned when there are some; the line on elections is
// written even for 0, so a year without usable lines still shows a result.
void UntisImport::countLines(const Counts& counts)
{
    if (counts.students > 0)
        appendLogLine(log,
                      untisCount(QT_TRANSLATE_N_NOOP("ImportUntisDialog", "%n students added."),
                                 counts.students));
    if (counts.subjects > 0)
        appendLogLine(log, untisCount(QT_TRANSLATE_N_NOOP("ImportUntisDialog",
                                                          "%n subjects (by hours) added."),
                                      counts.subjects));
    if (counts.courses > 0)
        appendLogLine(log, untisCount(QT_TRANSLATE_N_NOOP("ImportUntisDialog", "%n courses added."),
                                      counts.courses));
    appendLogLine(log, untisCount(QT_TRANSLATE_N_NOOP("ImportUntisDialog", "%n Electives added."),
                                  counts.electives));
}

void UntisImport::readYear(const QString& directory, const QString& year)
{
    Counts counts;
    const CsvFileReader::Result result =
        CsvFileReader::read(rules(directory), log, [&](CsvDataLine& line) {
            // Field 4 exists here because the rules skip lines under six fields. Lines of the year
            // with six to ten fields are passed over, as they cannot hold a course list.
            if (line.field(4) == year && line.fieldCount() >= courseListFields)
                readLine(line, counts);
        });
    // A file that is not there does not count as refused. The name statement below is added
    // whatever the result, so statements is not empty even when no line was read.
    m_refused = result == CsvFileReader::Result::Refused;
    if (result == CsvFileReader::Result::Read)
        countLines(counts);
    statements << ImportStatements::yearName(m_datasetId, year, year);
    // Only the row ids depend on the order; sorted, they follow the names.
    std::sort(statements.begin(), statements.end());
}
