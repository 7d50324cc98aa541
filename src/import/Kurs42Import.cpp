/*
 * Turns the files of one export directory into a log and a list of SQL statements, which are
 * collected here in the order they are to run. Each reader builds its CsvFileRules through
 * kurs42File or blockPlan and hands them with a lambda to the shared m_files; the lambda checks
 * one line and appends statements. The readers are coupled through member sets and maps: students,
 * course subjects, hours by kind and subject, and m_lkFound are filled by earlier readers and
 * looked up by later ones. Kurs42Kinds supplies the rules that depend on kinds and course names.
 */
#include "import/Kurs42Import.h"

#include "import/CsvDataLine.h"
#include "import/ImportStatements.h"
#include "import/Kurs42Kinds.h"
#include "store/DatasetKeys.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

#include <limits>

namespace {

// Must stay equal to the literal in the QT_TRANSLATE_NOOP calls below. The macros mark the texts
// under that literal, and the lookup at run time uses this constant; if the two differ, the
// translations are not found.
constexpr const char* context = "ImportKurs42Dialog";

QString k42Tr(const char* text)
{
    return importText(context, text);
}

QString k42Count(const char* text, qsizetype count)
{
    return importCount(context, text, count);
}

// A desired course or block-plan entry naming a course the courses file did not
// have; both files say the same.
void reportUnknownCourse(CsvDataLine& line, const QString& course)
{
    line.message(
        k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Unknown course found: %1")).arg(course));
    line.message(
        k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog", "This desired course will be skiped.")));
}

// Only marked for translation here, so the English text is what gets passed on with each field.
const char* const nameTooLarge = QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Name %1 is too large.");

// A whole decimal int, as the files write ids, hours and lines.
bool parseInt(const QString& text, int& value)
{
    // toInt fails on empty text, on "3.5" and on numbers beyond the int range such as
    // "3000000000". It returns 0 then, so value is overwritten on failure too and callers have to
    // go by the result.
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok;
}

const QStringList semicolonCommaBar{QStringLiteral(";"), QStringLiteral(","), QStringLiteral("|")};
const QStringList semicolonComma{QStringLiteral(";"), QStringLiteral(",")};

// One Kurs42 file: a header line, the separator found per line in the raw
// line. A line with fewer fields than the reader reads is skipped, with the
// short-line message when expected names the expected count, silently
// otherwise; the message shares the file's once-only flag with the
// field-count warning.
CsvFileRules kurs42File(const QString& directory, const char* fileName,
                        const QStringList& separators, int threshold, int minimumFields,
                        const char* expected, const std::function<bool(qsizetype)>& countExpected,
                        const char* fieldCountWarning)
{
    CsvFileRules rules;
    rules.shownName = QString::fromLatin1(fileName);
    rules.path = directory + QLatin1Char('/') + rules.shownName;
    rules.context = context;
    rules.separators = separators;
    rules.threshold = threshold;
    rules.minimumFields = minimumFields;
    if (expected)
        rules.shortLineMessage = CsvFileRules::onlyFound(context, QString::fromLatin1(expected));
    rules.shortLineWarnedOnce = true;
    rules.expectedFields = countExpected;
    rules.fieldCountWarning = fieldCountWarning;
    return rules;
}

// An empty expected function stands for pass 1. It lowers the minimum from 3 fields to 2 and
// leaves the field count unchecked, so a line with a wrong count is reported in pass 2 alone and
// not once per pass.
CsvFileRules blockPlan(const QString& directory, const std::function<bool(qsizetype)>& expected)
{
    // Pass 2 reads up to the flag (field 2), pass 1 only the course name.
    return kurs42File(
        directory, "Blockplan.txt", semicolonCommaBar, 2, expected ? 3 : 2, nullptr, expected,
        QT_TRANSLATE_NOOP("ImportKurs42Dialog", "%1 fields found. Expected 3 fields in line %2."));
}

} // namespace

// An id from the file is kept when field 0 is a whole number: "17" gives a row with id 17. With
// any other text the row is inserted without an explicit id, so an odd id does not cost the
// student or course.
QString Kurs42Import::insert(const CsvDataLine& line, const char* suffix, const QString& columns,
                             const QStringList& values) const
{
    int id = 0;
    return parseInt(line.field(0), id)
               ? ImportStatements::insertWithId(PerDataset::table(m_datasetId, suffix), id, columns,
                                                values)
               : ImportStatements::insert(PerDataset::table(m_datasetId, suffix), columns, values);
}

// The order carries meaning. Elections take their hours from the courses, desired courses update
// election rows by student and course, and the fixed lines need m_lkFound from a complete first
// pass over the block plan. No step's result is tested here, so the later readers are still called
// after a refusal; outcome() answers for the whole series afterwards.
void Kurs42Import::readDirectory(const QString& directory)
{
    readStudents(directory);
    readCourses(directory);
    readElections(directory);
    readDesiredCourses(directory);
    findAdvancedCourses(directory);
    readFixedLines(directory);
    readYearName(directory);
}

void Kurs42Import::readStudents(const QString& directory)
{
    // Up to the birthday (field 8), else the line is skipped, without a message.
    const CsvFileRules rules = kurs42File(
        directory, "Schueler.txt", semicolonCommaBar, 14, 9, nullptr, CsvFileRules::exactly(15),
        QT_TRANSLATE_NOOP("ImportKurs42Dialog", "%1 fields found. Expected 15 fields in line %2."));
    if (!m_files.read(rules, [&](CsvDataLine& line) {
            const QString lastName = line.text(5, nameTooLarge);
            const QString firstName = line.text(6, nameTooLarge);
            const QString birthday = line.text(8, nameTooLarge);
            const QString sex = line.text(2, nameTooLarge);
            // Identity is name plus birthday, not the id in field 0. Two lines with different ids
            // but the same three texts count as one student, and the first line wins.
            const StudentKey key{lastName, firstName, birthday};
            if (!addNew(m_studentKeys, key)) {
                line.message(
                    k42Tr(QT_TRANSLATE_NOOP(
                              "ImportKurs42Dialog",
                              "Student %1 is two times in the file. Duplicate will be skipped."))
                        .arg(key.join(QLatin1Char('_'))));
                return;
            }
            statements << insert(
                line, "students", ImportStatements::studentColumns,
                {sqlText(lastName), sqlText(firstName), sqlText(birthday), sqlText(sex)});
        }))
        return;
    // The set can serve as the counter because no other reader has added students yet.
    // readElections adds to the same set and therefore keeps a count of its own.
    appendLogLine(log, k42Count(QT_TRANSLATE_N_NOOP("ImportKurs42Dialog", "%n students added."),
                                m_studentKeys.size()) +
                           QLatin1Char('\n'));
}

void Kurs42Import::checkCourseKind(const QString& kind, const QString& subject, int hours)
{
    const KindKey key{kind, subject};
    const auto known = m_kindSubjectHours.constFind(key);
    // The first course of a kind and subject fixes the hours that elections will use later. If
    // "GK" in "M" comes with 3 hours and then with 4, the second course is reported and the map
    // stays at 3. The second course itself is still imported with its 4 hours.
    if (known != m_kindSubjectHours.constEnd()) {
        if (*known != hours)
            appendLogLine(
                log, k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog",
                                             "Courses with %1 %2 have different number of hours."))
                         .arg(subject, kind));
        return;
    }
    // Judged once, on the first course of the kind and subject.
    m_kindSubjectHours.insert(key, hours);
    if (Kurs42Kinds::hoursImplausible(kind, hours))
        appendLogLine(log, k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog", "%1 %2 has %3 hours."))
                               .arg(subject, kind, QString::number(hours)));
}

bool Kurs42Import::addSubject(const QString& subject, int hours)
{
    // A subject is a separate row for each number of hours, so "M" with 3 and "M" with 5 give two
    // statements, while a second "M" with 3 gives none. Courses and elections share the set, which
    // keeps an election from adding a subject that a course already brought.
    if (!addNew(m_subjectHoursKeys,
                DatasetKeys::subjectKey(subject, ImportStatements::number(hours))))
        return false;
    statements << ImportStatements::insert(PerDataset::table(m_datasetId, "subjects"),
                                           ImportStatements::subjectColumns,
                                           ImportStatements::newSubject(subject, hours));
    return true;
}

void Kurs42Import::readCourses(const QString& directory)
{
    // Up to the course kind (field 6), else the short-line message.
    const CsvFileRules rules = kurs42File(
        directory, "Kurse.txt", semicolonComma, 5, 7, "7 or 8",
        [](qsizetype count) { return count <= 8; },
        QT_TRANSLATE_NOOP("ImportKurs42Dialog",
                          "%1 fields found. Expected 7 or 8 fields in line %2."));
    // Two dashes mean that no teacher or room is set; an empty text is stored for them.
    const auto noneWhenDashes = [](const QString& text) {
        return text == QLatin1String("--") ? QString() : text;
    };
    const QString invalidHours = k42Tr(QT_TRANSLATE_NOOP(
        "ImportKurs42Dialog", "%1 is not a valid hour value. It is changed to value 1."));
    int courses = 0;
    if (!m_files.read(rules, [&](CsvDataLine& line) {
            const QString subject = line.text(1, nameTooLarge);
            const QString course = line.text(2, nameTooLarge);
            const QString teacher = noneWhenDashes(line.text(3, nameTooLarge));
            const int hours = line.hoursOrOne(4, rules.shownName, invalidHours, invalidHours);
            // A line without usable hours leaves before anything is recorded. Its course therefore
            // stays unknown, and later desires or block-plan entries for it are reported as
            // unknown courses.
            if (hours == 0)
                return;
            // Stored as the number's own text, so that equal hours from courses and elections fall
            // together in the set.
            m_hoursValues.insert(QString::number(hours));
            const QString room = noneWhenDashes(line.text(5, nameTooLarge));
            const QString kind = line.text(6, nameTooLarge);
            checkCourseKind(kind, subject, hours);
            addSubject(subject, hours);
            statements << insert(
                line, "courses", ImportStatements::courseColumns,
                ImportStatements::newCourse(subject, course, teacher, hours, room, kind));
            // These two maps are how later files, which give only a course name, get back to
            // subject and hours. If a name occurs twice, both rows are inserted but the later
            // line's subject and hours replace the earlier ones here.
            m_courseSubject.insert(course, subject);
            m_courseHours.insert(course, hours);
            ++courses;
        }))
        return;
    appendLogLine(
        log, k42Count(QT_TRANSLATE_N_NOOP("ImportKurs42Dialog", "%n courses added."), courses));
    appendLogLine(
        log, k42Count(QT_TRANSLATE_N_NOOP("ImportKurs42Dialog", "%n subjects (by hours) added."),
                      m_subjectHoursKeys.size()) +
                 QLatin1Char('\n'));
}

// An election's hours come from a course of the matching kind and subject, and only without one
// from the default. "LK1" in "M" looks up "LK" in "M"; if no such course was read, 5 is stored
// under that key and reported. "LK2" in "M" then finds the 5 and adds no further message.
int Kurs42Import::electionHours(const QString& kind, const QString& subject)
{
    const Kurs42Kinds::ElectionHours group = Kurs42Kinds::electionHours(kind);
    const KindKey key{group.courseKind, subject};
    const auto known = m_kindSubjectHours.constFind(key);
    if (known != m_kindSubjectHours.constEnd())
        return *known;
    // Stored, so that the message comes once for every kind and subject.
    m_kindSubjectHours.insert(key, group.defaultHours);
    appendLogLine(
        log, k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Missing 'Kursart'=%1."))
                     .arg(group.courseKind) +
                 QLatin1Char(' ') +
                 (group.defaultHours == 5
                      ? k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Hours are set to 5."))
                      : k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Hours are set to 3."))));
    return group.defaultHours;
}

void Kurs42Import::readElections(const QString& directory)
{
    // Only fields up to 5 are read, hence the minimum of 6. A line of 7 fields is long enough to
    // be used, but its count is neither 9 nor 10 and so falls under the field-count warning.
    const CsvFileRules rules = kurs42File(
        directory, "Fachwahlen.txt", semicolonComma, 5, 6, "10",
        [](qsizetype count) { return count == 9 || count == 10; },
        QT_TRANSLATE_NOOP("ImportKurs42Dialog", "%1 fields found. Expected 10 fields in line %2."));
    int newStudents = 0;
    int newSubjects = 0;
    int electives = 0;
    if (!m_files.read(rules, [&](CsvDataLine& line) {
            const QString lastName = line.text(0, nameTooLarge);
            const QString firstName = line.text(1, nameTooLarge);
            const QString birthday = line.text(2, nameTooLarge);
            // An election may name a student the students file did not list. The student is added
            // with an empty sex and without an id, since this file's lines are not read for
            // either, and the statement goes in before the election that refers to it.
            if (addNew(m_studentKeys, StudentKey{lastName, firstName, birthday})) {
                statements << ImportStatements::insert(
                    PerDataset::table(m_datasetId, "students"), ImportStatements::studentColumns,
                    {sqlText(lastName), sqlText(firstName), sqlText(birthday), sqlText(QString())});
                ++newStudents;
            }
            const QString subject = line.text(4, nameTooLarge);
            const QString kind = line.text(5, nameTooLarge);
            const int hours = electionHours(kind, subject);
            m_hoursValues.insert(QString::number(hours));
            if (addSubject(subject, hours))
                ++newSubjects;
            // The desire starts empty and is filled by an update from readDesiredCourses.
            // Elections are not checked for duplicates; every accepted line adds a row.
            statements << ImportStatements::insert(
                PerDataset::table(m_datasetId, "elections"),
                QStringLiteral("lastName, firstName, birthday, subject, hours, tag,  desire"),
                {sqlText(lastName), sqlText(firstName), sqlText(birthday), sqlText(subject),
                 ImportStatements::number(hours), sqlText(kind), sqlText(QString())});
            ++electives;
        }))
        return;
    if (newStudents > 0)
        appendLogLine(log, k42Count(QT_TRANSLATE_N_NOOP("ImportKurs42Dialog", "%n students added."),
                                    newStudents));
    if (newSubjects > 0)
        appendLogLine(log, k42Count(QT_TRANSLATE_N_NOOP("ImportKurs42Dialog",
                                                        "%n subjects (by hours) added."),
                                    newSubjects));
    appendLogLine(
        log, k42Count(QT_TRANSLATE_N_NOOP("ImportKurs42Dialog", "%n Electives added."), electives));
    // The set also holds the hours of the courses, so this number covers both files.
    appendLogLine(log, k42Count(QT_TRANSLATE_N_NOOP("ImportKurs42Dialog", "%n hours added."),
                                m_hoursValues.size()) +
                           QLatin1Char('\n'));
    // Added once, after the last election, because only then is the set of hours complete.
    statements << ImportStatements::defaultHoursRows(m_datasetId, m_hoursValues);
}

void Kurs42Import::readDesiredCourses(const QString& directory)
{
    const CsvFileRules rules = kurs42File(
        directory, "Kursbelegung.txt", semicolonComma, 4, 5, "5", CsvFileRules::exactly(5),
        QT_TRANSLATE_NOOP("ImportKurs42Dialog", "%1 fields found. Expected 5 fields in line %2."));
    int desires = 0;
    if (!m_files.read(rules, [&](CsvDataLine& line) {
            const QString lastName = line.text(0, nameTooLarge);
            const QString firstName = line.text(1, nameTooLarge);
            const QString birthday = line.text(2, nameTooLarge);
            // Checked against the students of both earlier files, so someone known only from the
            // elections is accepted here.
            if (!m_studentKeys.contains(StudentKey{lastName, firstName, birthday})) {
                line.message(
                    k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Unknown student found: %1"))
                        .arg(QStringList{lastName, firstName, birthday}.join(", ")));
                line.message(k42Tr(
                    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "His desired course will be skiped.")));
                return;
            }
            const QString course = line.text(4, nameTooLarge);
            if (!m_courseSubject.contains(course)) {
                reportUnknownCourse(line, course);
                return;
            }
            // An election row holds no course name, so the course is translated into its subject
            // and hours to find the row. A desire for a course of "M" with 3 hours is written to
            // the student's election of "M" with 3; a row with other hours does not match. All
            // five values go into a single arg() call, so a "%2" inside a name is not taken for a
            // placeholder.
            statements << updateWhere(
                PerDataset::table(m_datasetId, "elections"),
                QStringLiteral(" SET desire = ") + sqlText(course),
                QStringLiteral("(lastName = %1 AND firstname = %2 AND birthday = %3 AND hours = "
                               "%4 AND subject = %5)")
                    .arg(sqlText(lastName), sqlText(firstName), sqlText(birthday),
                         ImportStatements::number(m_courseHours.value(course)),
                         sqlText(m_courseSubject.value(course))));
            // Counts the update statements built, not the rows they will change.
            ++desires;
        }))
        return;
    if (desires > 0)
        appendLogLine(
            log, k42Count(QT_TRANSLATE_N_NOOP("ImportKurs42Dialog", "%n desired courses added."),
                          desires) +
                     QLatin1Char('\n'));
}

void Kurs42Import::findAdvancedCourses(const QString& directory)
{
    // The whole file has to be seen before any line is fixed: one "-LK" course, even in the last
    // line, changes the offset of all courses without it.
    m_files.read(blockPlan(directory, {}), [&](CsvDataLine& line) {
        if (Kurs42Kinds::isLkCourse(line.field(1)))
            m_lkFound = true;
    });
    // A refused file says nothing about such courses, so neither message is written then.
    if (!m_files.refused())
        appendLogLine(log, m_lkFound
                               ? k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Found LK."))
                               : k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog", "No LK found.")));
}

// The caller must have made sure that the course is in m_courseSubject, since its subject is taken
// from there without another check.
bool Kurs42Import::fixCourse(CsvDataLine& line)
{
    const QString course = line.field(1);
    int kurs42Line = 0;
    const qint64 fixedLine = parseInt(line.field(0), kurs42Line)
                                 ? qint64(kurs42Line) + Kurs42Kinds::lineOffset(m_lkFound, course)
                                 : 0;
    // Line 0 stands for no fixed line, and no line is below it.
    if (fixedLine < 1 || fixedLine > std::numeric_limits<int>::max()) {
        line.message(
            k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog",
                                    "Fixing course %1 skipped, because of an unknown line."))
                .arg(course));
        return false;
    }
    const QString courseIs = QStringLiteral("course = ") + sqlText(course);
    // The first usable entry of a course sets fixedLine. A second one sets fixedLine2 and also
    // marks the subject as using two lines; a third would overwrite fixedLine2.
    if (m_fixedCourses.contains(course)) {
        statements << updateWhere(
            PerDataset::table(m_datasetId, "subjects"), setNumber("allocateTwoLines", 1),
            QStringLiteral("subject = ") + sqlText(m_courseSubject.value(course)));
        statements << updateWhere(PerDataset::table(m_datasetId, "courses"),
                                  setNumber("fixedLine2", int(fixedLine)), courseIs);
    } else {
        statements << updateWhere(PerDataset::table(m_datasetId, "courses"),
                                  setNumber("fixedLine", int(fixedLine)), courseIs);
    }
    // Reached only by entries with a usable line, so after a skipped entry the next good one still
    // counts as the first and goes to fixedLine.
    m_fixedCourses.insert(course);
    return true;
}

void Kurs42Import::readFixedLines(const QString& directory)
{
    int notFixed = 0;
    int fixed = 0;
    // An entry ends in at most one of the two counts. Unknown courses and entries that fixCourse
    // rejects are in neither, so the two totals can be smaller than the number of lines.
    if (!m_files.read(blockPlan(directory, CsvFileRules::exactly(3)), [&](CsvDataLine& line) {
            const QString course = line.field(1);
            if (!m_courseSubject.contains(course)) {
                reportUnknownCourse(line, course);
            } else if (line.field(2) != QLatin1String("1")) {
                ++notFixed;
            } else if (fixCourse(line)) {
                ++fixed;
            }
        }))
        return;
    appendLogLine(log, k42Count(QT_TRANSLATE_N_NOOP("ImportKurs42Dialog",
                                                    "%n courses didn't got a fixed line."),
                                notFixed));
    appendLogLine(
        log,
        k42Count(QT_TRANSLATE_N_NOOP("ImportKurs42Dialog", "%n courses got a fixed line."), fixed) +
            QLatin1Char('\n'));
}

void Kurs42Import::readYearName(const QString& directory)
{
    // The position in this list decides below what happens to the value. With the equals sign in
    // the keys, "Jahr=" does not match a line that starts with "Jahrgang=".
    static const QStringList keys{QStringLiteral("Jahrgang="), QStringLiteral("Jahr="),
                                  QStringLiteral("Abschnitt="), QStringLiteral("Bezeichnung=")};
    QString yearName;
    QString comment;
    // This file consists of key and value lines, so it is read as raw lines and the separator and
    // field settings stay empty.
    if (!m_files.readLines(kurs42File(directory, "Blockung.txt", {}, 0, 0, nullptr, {}, ""),
                           [&](const QString& line, int) {
                               for (int k = 0; k < keys.size(); ++k) {
                                   if (!line.startsWith(keys.at(k)))
                                       continue;
                                   const QString rest = line.mid(keys.at(k).size());
                                   // The first key gives the year name, and a repeated one
                                   // replaces it. The others are joined in the order of the file:
                                   // "Jahr=2020", "Abschnitt=1" and "Bezeichnung=Test" make "2020
                                   // - 1 - Test". The last key adds no dash, as it is taken to end
                                   // the comment.
                                   if (k == 0)
                                       yearName = rest;
                                   else
                                       comment += k == 3 ? rest : rest + QStringLiteral(" - ");
                                   break;
                               }
                           }))
        return;
    // An overlong name or comment is only reported; the statement below is still built with the
    // full text.
    if (yearName.size() > maxTextLength)
        appendLogLine(log,
                      k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Year name %1 is too large."))
                          .arg(yearName));
    if (comment.size() > maxTextLength)
        appendLogLine(log,
                      k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Comment %1 is too large."))
                          .arg(comment));
    statements << ImportStatements::yearName(m_datasetId, yearName, comment);
    appendLogLine(
        log, k42Tr(QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Year name %1 and comment %2 added."))
                     .arg(yearName, comment) +
                 QLatin1Char('\n'));
}
