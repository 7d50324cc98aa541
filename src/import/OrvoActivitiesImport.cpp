/*
 * Reads one activities file row by row and turns it into INSERT statements, a log and a year name
 * taken from the file's path. Each usable row becomes an election or a course, and the students
 * and subjects it names are added the first time they appear. The sets and counters filled by
 * readRow serve both to avoid repeated rows and to give the numbers for the closing log lines.
 * They are not reset, so one object reads one file.
 */
#include "import/OrvoActivitiesImport.h"

#include "import/CsvDataLine.h"
#include "import/CsvFileReader.h"
#include "import/ImportStatements.h"
#include "store/RecordEdit.h"

#include <QCoreApplication>
#include <QFileInfo>

using ImportStatements::insert;
using ImportStatements::number;

namespace {

// Must stay equal to the literal in the translation macros below, as a text is looked up under the
// context it was marked with.
const char* const context = "ImportOrvoDialog";

const char* const nameTooLarge = QT_TRANSLATE_NOOP("ImportOrvoDialog", "Name %1 is too large.");

// Fields of a row, by position.
enum Field { StudentsSet, Subject, Teachers, ActivityTags, TotalDuration };

QString skipped(int lineNumber, const char* reason)
{
    return QCoreApplication::translate("ImportOrvoDialog", "Line %1 skipped:").arg(lineNumber) +
           QLatin1Char(' ') + QCoreApplication::translate("ImportOrvoDialog", reason);
}

} // namespace

ImportReading OrvoActivitiesImport::read(const QString& path)
{
    CsvFileRules rules = CsvFileRules::chosenFile(path, context);
    rules.header = CsvFileRules::Header::DecidesSeparator;
    rules.separators = {QStringLiteral(";"), QStringLiteral(",")};
    rules.threshold = 8;
    rules.fallbackSeparator = QStringLiteral(",");
    rules.unknownSeparatorAdvice = QT_TRANSLATE_NOOP("ImportOrvoDialog", "Please use full header.");
    // Students set and subject are enough for a row: the fields after them may be absent, and the
    // duration then counts as 1.
    rules.minimumFields = 2;
    rules.shortLineMessage = [](qsizetype, int lineNumber) {
        return skipped(lineNumber, QT_TRANSLATE_NOOP("ImportOrvoDialog", "Not enough columns"));
    };
    // The rows are handled during this call, so the log already holds their messages when the
    // count lines are appended.
    m_reading.outcome = CsvFileReader::readInput(rules, m_reading.log,
                                                 [&](CsvDataLine& line) { readRow(line, path); });
    // Without a completed reading neither counts nor a year name are added, and the outcome tells
    // the caller why.
    if (m_reading.outcome != ImportReading::Outcome::Read)
        return m_reading;
    appendCountLines();
    // Only the last suffix is cut off: /data/plan.v2.csv gives the year name "plan.v2" and the
    // comment "/data".
    const QFileInfo file(path);
    const QString yearName = file.completeBaseName();
    const QString comment = file.absolutePath();
    m_reading.statements << ImportStatements::yearName(m_datasetId, yearName, comment);
    appendLogLine(m_reading.log, QString());
    appendLogLine(m_reading.log, QCoreApplication::translate(
                                     "ImportOrvoDialog", "Year name '%1' and comment '%2' added.")
                                     .arg(yearName, comment));
    return m_reading;
}

void OrvoActivitiesImport::readRow(CsvDataLine& line, const QString& path)
{
    // The texts are read before the row's kind is known, because the teacher and tag fields mean
    // different things for an election and for a course.
    const QString studentsSet = line.text(StudentsSet, nameTooLarge);
    const QString subject = line.text(Subject, nameTooLarge);
    QString teacher = line.text(Teachers, nameTooLarge);
    QString tag = line.text(ActivityTags, nameTooLarge);
    const QString unknownHour =
        QCoreApplication::translate("ImportOrvoDialog", "Unknown hour %1. Set hour to 1.)");
    // TotalDuration is position 4, so a row of 4 fields has no duration and gets 1 hour, while a
    // row of 5 fields has its value read.
    const int hours = line.fieldCount() <= TotalDuration
                          ? 1
                          : line.hoursOrOne(TotalDuration, path, unknownHour, unknownHour);
    // 0 marks a row whose hours were refused; it leaves no trace in the sets or statements.
    if (hours == 0)
        return;
    m_hours.insert(hours);
    QStringList& statements = m_reading.statements;
    if (!studentsSet.isEmpty()) {
        // A students set is stored as one student, with its name as the last name and the other
        // columns empty. Later rows with the same set add only their elections.
        if (!m_students.contains(studentsSet)) {
            m_students.insert(studentsSet);
            statements << insert(
                ImportStatements::table(m_datasetId, "students"), ImportStatements::studentColumns,
                {sqlText(studentsSet), sqlText(QString()), sqlText(QString()), sqlText(QString())});
        }
        // The teacher goes into the desire column, as an election has no teacher column of its
        // own.
        statements << insert(ImportStatements::table(m_datasetId, "elections"),
                             QStringLiteral("lastName, firstName, birthday, subject, hours, tag, "
                                            "desire"),
                             {sqlText(studentsSet), sqlText(QString()), sqlText(QString()),
                              sqlText(subject), number(hours), sqlText(tag), sqlText(teacher)});
        ++m_elections;
    } else {
        // A course names its teacher in one of the two fields; the course
        // name is the tag beside a teacher.
        if (teacher.isEmpty())
            std::swap(teacher, tag);
        // Still empty after the swap means that both fields were empty. With only the tag "Smith"
        // the course gets the teacher Smith and an empty name; with the teacher "Smith" and the
        // tag "M1" it is named M1. The return also keeps the subject of such a row from being
        // added.
        if (teacher.isEmpty()) {
            line.message(skipped(line.lineNumber(),
                                 QT_TRANSLATE_NOOP("ImportOrvoDialog", "Missing teacher")));
            return;
        }
        statements << insert(
            ImportStatements::table(m_datasetId, "courses"), ImportStatements::courseColumns,
            ImportStatements::newCourse(subject, tag, teacher, hours, QString(), QString()));
        ++m_courses;
    }
    // Elections and courses share this step. A row without a subject adds none, and the same name
    // with 2 and with 3 hours gives two subjects, since the hours are part of the key.
    if (subject.isEmpty() || m_subjects.contains({hours, subject}))
        return;
    m_subjects.insert({hours, subject});
    statements << insert(ImportStatements::table(m_datasetId, "subjects"),
                         ImportStatements::subjectColumns,
                         ImportStatements::newSubject(subject, hours));
}

// Has to run after the reading. Students, subjects and hours are counted as distinct values,
// courses and electives as rows: two rows of one students set give 1 student and 2 electives.
void OrvoActivitiesImport::appendCountLines()
{
    QString& log = m_reading.log;
    appendLogLine(log, importCount(context,
                                   QT_TRANSLATE_N_NOOP("ImportOrvoDialog", "%n students added."),
                                   m_students.size()));
    appendLogLine(
        log, importCount(context,
                         QT_TRANSLATE_N_NOOP("ImportOrvoDialog", "%n subjects (by hours) added."),
                         m_subjects.size()));
    appendLogLine(log,
                  importCount(context, QT_TRANSLATE_N_NOOP("ImportOrvoDialog", "%n hours added."),
                              m_hours.size()));
    appendLogLine(log,
                  importCount(context, QT_TRANSLATE_N_NOOP("ImportOrvoDialog", "%n courses added."),
                              m_courses));
    appendLogLine(log, importCount(context,
                                   QT_TRANSLATE_N_NOOP("ImportOrvoDialog", "%n Electives added."),
                                   m_elections) +
                           QLatin1Char('\n'));
}
