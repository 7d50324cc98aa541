/*
 * Reads a single file in which each line is one election and repeats the student's data, and turns
 * it into statements and a log. read() sets the format and passes every data line to readLine,
 * which adds students and subjects on first sight and an election for each accepted line. The
 * year, term and form are gathered along the way through record(), so appendSummary can name the
 * dataset only after the last line. All results collect in m_reading.
 */
#include "import/LuPOImport.h"

#include "import/CsvDataLine.h"
#include "import/CsvFileReader.h"
#include "import/ImportStatements.h"
#include "store/RecordEdit.h"

using ImportStatements::insert;
using ImportStatements::number;

namespace {

const char* const context = "ImportLuPODialog";

const char* const nameTooLarge = QT_TRANSLATE_NOOP("ImportLuPODialog", "Name %1 is too large.");

// Fields of a line, by position; the others are not read.
enum Field {
    // The values are zero-based field indexes and convert to int where a field is read; inserting
    // a name in between must not shift them.
    LastName = 0,
    FirstName = 1,
    Birthday = 2,
    Year = 3,
    Term = 4,
    Subject = 5,
    Tag = 7,
    WeeklyHours = 11,
    Form = 15,
};

// The hours message: the reason, what the import does and the request.
QString hoursMessage(const char* reason)
{
    // The %1 in the reason is left unfilled here, because the offending value is known only when
    // the line's hours are read.
    return QCoreApplication::translate("ImportLuPODialog", reason) + QLatin1Char(' ') +
           QCoreApplication::translate("ImportLuPODialog", "Hours are set to 1.") +
           QLatin1Char(' ') +
           QCoreApplication::translate("ImportLuPODialog", "Please report this error.");
}

} // namespace

ImportReading LuPOImport::read(const QString& path)
{
    CsvFileRules rules = CsvFileRules::chosenFile(path, context);
    rules.separators = {QStringLiteral("|")};
    rules.threshold = 11;
    // With no text separator, quotation marks do not enclose a field.
    rules.textSeparator.clear();
    m_reading.outcome = CsvFileReader::readInput(rules, m_reading.log,
                                                 [&](CsvDataLine& line) { readLine(line, path); });
    // Any other outcome returns with its log, but without a year name, default hours or counts.
    if (m_reading.outcome != ImportReading::Outcome::Read)
        return m_reading;
    appendSummary();
    m_reading.statements << ImportStatements::defaultHoursRows(m_datasetId, m_hoursTexts);
    return m_reading;
}

void LuPOImport::readLine(CsvDataLine& line, const QString& path)
{
    // Only a line of 16 fields or more names the form.
    const bool hasForm = line.fieldCount() > Form;
    // The results are not needed here; the calls are made for the length message, and the values
    // are fetched again with field().
    for (const Field field : {LastName, FirstName, Birthday, Year, Term})
        line.text(field, nameTooLarge);
    if (hasForm)
        line.text(Form, nameTooLarge);
    const QStringList student{line.field(LastName), line.field(FirstName), line.field(Birthday)};
    QStringList& statements = m_reading.statements;
    // This comes before the hours are checked, so a line that is dropped for its hours still adds
    // its student.
    if (!m_students.contains(student)) {
        m_students.insert(student);
        statements << insert(
            ImportStatements::table(m_datasetId, "students"), ImportStatements::studentColumns,
            {sqlText(student[0]), sqlText(student[1]), sqlText(student[2]), sqlText(QString())});
    }
    const QString subject = line.text(Subject, nameTooLarge);
    const int hours = line.hoursOrOne(
        WeeklyHours, path,
        hoursMessage(QT_TRANSLATE_NOOP("ImportLuPODialog", "'Wochenstd.'=%1 is not a number.")),
        hoursMessage(QT_TRANSLATE_NOOP("ImportLuPODialog", "'Wochenstd.'=%1 is to small.")));
    if (hours == 0)
        return;
    m_hoursTexts.insert(line.field(WeeklyHours));
    // The same subject with other hours is a separate row, so both values form the key.
    if (!m_subjects.contains({hours, subject})) {
        m_subjects.insert({hours, subject});
        statements << insert(ImportStatements::table(m_datasetId, "subjects"),
                             ImportStatements::subjectColumns,
                             ImportStatements::newSubject(subject, hours));
    }
    statements << insert(ImportStatements::table(m_datasetId, "elections"),
                         QStringLiteral("lastName, firstName, birthday, subject, hours, tag, "
                                        "desire"),
                         {sqlText(student[0]), sqlText(student[1]), sqlText(student[2]),
                          sqlText(subject), number(hours), sqlText(line.field(Tag)),
                          sqlText(QString())});
    // Only accepted lines get here, so a dropped line does not influence the dataset's name.
    record(line, m_year, Year);
    record(line, m_term, Term);
    if (hasForm)
        record(line, m_form, Form);
    ++m_electives;
}

// The first non-empty value stays. After "2021", a line with "2022" is reported with both values
// and changes nothing; an empty one is reported as well, because it differs too.
void LuPOImport::record(CsvDataLine& line, Recorded& recorded, int field)
{
    const QString value = line.field(field);
    if (recorded.value.isEmpty())
        recorded.value = value;
    else if (value != recorded.value)
        line.message(QCoreApplication::translate("ImportLuPODialog", recorded.warning)
                         .arg(recorded.value, value));
}

void LuPOImport::appendSummary()
{
    // The form is preferred as the name. Without it, year "2021" and term "1" give "2021 - 1" as
    // both name and comment. If the year is missing too, the name is the fallback word, while the
    // comment still holds the dash and the term.
    const QString yearAndTerm = m_year.value + QStringLiteral(" - ") + m_term.value;
    const QString yearName = !m_form.value.isEmpty() ? m_form.value
                             : !m_year.value.isEmpty()
                                 ? yearAndTerm
                                 : QCoreApplication::translate("ImportLuPODialog", "unkown");
    m_reading.statements << ImportStatements::yearName(m_datasetId, yearName, yearAndTerm);
    QString& log = m_reading.log;
    appendLogLine(log, QString());
    appendLogLine(
        log, QCoreApplication::translate("ImportLuPODialog", "Year name %1 and comment %2 added.")
                 .arg(yearName, yearAndTerm));
    appendLogLine(log, importCount(context,
                                   QT_TRANSLATE_N_NOOP("ImportLuPODialog", "%n students added."),
                                   m_students.size()));
    appendLogLine(
        log, importCount(context,
                         QT_TRANSLATE_N_NOOP("ImportLuPODialog", "%n subjects (by hours) added."),
                         m_subjects.size()));
    appendLogLine(log,
                  importCount(context, QT_TRANSLATE_N_NOOP("ImportLuPODialog", "%n hours added."),
                              m_hoursTexts.size()));
    appendLogLine(log, importCount(context,
                                   QT_TRANSLATE_N_NOOP("ImportLuPODialog", "%n Electives added."),
                                   m_electives) +
                           QLatin1Char('\n'));
}
