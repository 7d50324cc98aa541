/*
 * Builds the INSERT statements and the log text of one dataset import from a directory of csv
 * files, reading one file after the other. A reader describes its file with ownFile, hands
 * readFile a handler that checks one line at a time, and ends by logging what it counted. A
 * refused line leaves its handler early, before the INSERT for its own table is added. The sets of
 * known students and subjects outlive a single file, so that courses and elections can add the
 * missing ones without repeating those already there. Nothing clears these sets, the log or the
 * statements, so one object serves one directory.
 */
#include "import/NorvakCsvImport.h"

#include "import/CsvDataLine.h"
#include "import/CsvFileReader.h"
#include "import/ImportStatements.h"
#include "store/DatasetKeys.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

#include <QCoreApplication>

namespace {

// Separators to try, in order of preference. Courses.csv and Elections.csv use semicolonFirst,
// which has no "|", so the choice of list also decides which characters may split a line at all.
const QStringList commaFirst = {QStringLiteral(","), QStringLiteral(";"), QStringLiteral("|")};
const QStringList semicolonFirst = {QStringLiteral(";"), QStringLiteral(",")};

using ImportStatements::insert;
using ImportStatements::number;
using ImportStatements::studentColumns;
using ImportStatements::subjectColumns;

// (minimum, fallback) of maxPerLine, allocateTwoLines, forceDesires,
// minStudents, maxStudents, maxLower and maxHigher in the subjects file.
const QList<QPair<int, int>> subjectLimits{{0, 0},   {0, 0},   {0, 0},  {-1, -1},
                                           {-1, -1}, {-1, -1}, {-1, -1}};

// The INSERT of one accepted line, with the id column when the line has one.
QString insert(const QString& table, const QString& columns, const QStringList& values,
               const CsvDataLine& line)
{
    // The three-argument call picks ImportStatements::insert, not this function again. Statements
    // for rows that a line merely implies, such as a missing subject, call that one directly.
    if (!line.hasId())
        return insert(table, columns, values);
    return ImportStatements::insertWithId(table, line.id(), columns, values);
}

// Records a non-empty id text; a repeated one gives its message and true.
bool duplicateId(CsvDataLine& line, QSet<QString>& idsSeen)
{
    // A line without an id is not recorded, so many such lines may follow each other. The set
    // belongs to the caller and lives for one file: id 4 may stand in both Tags.csv and
    // Students.csv, but not twice in one of them.
    if (!line.hasId() || addNew(idsSeen, line.idText()))
        return false;
    line.message(
        importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog", "Duplicat ID %1.")).arg(line.idText()));
    return true;
}

// Fixes the translation context, so the texts passed here must be marked with "ImportNorvakDialog"
// to be found in a translation.
QString norvakCount(const char* text, qsizetype count)
{
    return importCount("ImportNorvakDialog", text, count);
}

// A file's count line, followed by an empty line; none for a missing file.
void countLine(QString& log, bool opened, const char* text, qsizetype count)
{
    // An opened file without an accepted line still gets its line, with the count 0.
    if (opened)
        appendLogLine(log, norvakCount(text, count) + QLatin1Char('\n'));
}

// The three texts apart: joined with "_" the names A_B, C and A, B_C would
// be one student, and the second would be dropped as a duplicate.
QStringList studentNames(const QString& lastName, const QString& firstName, const QString& birthday)
{
    return {lastName, firstName, birthday};
}

// Only marked for translation here and handed on untranslated. It serves all the text columns
// without a message of their own, so a birthday or a room that is too large is reported as a name
// too.
const char* const nameTooLarge = QT_TRANSLATE_NOOP("ImportNorvakDialog", "Name %1 is too large.");

// One of the seven files: its separator is found per line, the real
// separators first, and too short a line is named.
CsvFileRules ownFile(const QString& directory, const char* fileName, const QStringList& separators,
                     int threshold, int minimumFields, int expectedFields,
                     const char* fieldCountWarning)
{
    // The shown name is the bare file name, as in "Tags.csv", and the path puts the directory
    // before it. readHoursKeyed, readSubjects, readCourses and readElections also pass the shown
    // name on when they read the hours.
    CsvFileRules rules;
    rules.shownName = QString::fromLatin1(fileName);
    rules.path = directory + QLatin1Char('/') + rules.shownName;
    rules.separators = separators;
    rules.threshold = threshold;
    rules.realSeparatorsFirst = true;
    rules.minimumFields = minimumFields;
    // The lambda captures nothing, so it stays valid in the returned rules after this function has
    // ended. The first argument is not needed, as the message names only the line.
    rules.shortLineMessage = [](qsizetype, int lineNumber) {
        return importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog", "Not enough fields in line %1."))
            .arg(lineNumber);
    };
    // The minimum and the expected count are separate rules: a Tags.csv line needs 2 fields, while
    // 3 are expected and a different count has its own warning text.
    rules.expectedFields = CsvFileRules::exactly(expectedFields);
    rules.fieldCountWarning = fieldCountWarning;
    return rules;
}

} // namespace

bool NorvakCsvImport::readFile(const CsvFileRules& rules,
                               const CsvFileReader::LineHandler& handleLine)
{
    // The id is read before the handler runs because duplicateId and the insert with an id rely on
    // hasId, idText and id. Reading a file around this function would leave them without that
    // step. The handler is captured by reference, so it may be called only while this call lasts.
    return m_files.read(rules, [&handleLine](CsvDataLine& line) {
        line.readId();
        handleLine(line);
    });
}

// The order matters. Students.csv comes before Elections.csv and Subjects.csv before both
// Courses.csv and Elections.csv, because the later files add what they miss with default values.
// Read the other way round, the full line of a student or subject would be refused as a duplicate
// of that bare entry, and the student's sex or the subject's limits would be lost.
void NorvakCsvImport::readDirectory(const QString& directory)
{
    readTags(directory);
    readStudents(directory);
    readHours(directory);
    readMaxCoursesPerLine(directory);
    readSubjects(directory);
    readCourses(directory);
    readElections(directory);
}

void NorvakCsvImport::readTags(const QString& directory)
{
    const CsvFileRules rules = ownFile(
        directory, "Tags.csv", commaFirst, 1, 2, 3,
        QT_TRANSLATE_NOOP("ImportNorvakDialog", "%1 fields found. Expected 3 fields in line %2."));
    // Local to this call, so ids are compared within this file only.
    QSet<QString> idsSeen;
    const bool opened = readFile(rules, [&](CsvDataLine& line) {
        const QString tag =
            line.text(1, QT_TRANSLATE_NOOP("ImportNorvakDialog", "Tag %1 is too large."));
        if (line.missing(tag, QT_TRANSLATE_NOOP("ImportNorvakDialog", "tag")))
            return;
        const int forceDesires = line.number(2, 0, 0);
        // The tag is tested before the id, so a line that repeats both is reported for its tag
        // alone. The tags named in Courses.csv and Elections.csv are not looked up in this set.
        if (!addNew(m_knownTags, tag)) {
            line.message(
                importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog", "Duplicat tag %1.")).arg(tag));
            return;
        }
        if (duplicateId(line, idsSeen))
            return;
        statements << insert(PerDataset::table(m_datasetId, "tags"),
                             QStringLiteral("tag, forceDesires"),
                             {sqlText(tag), number(forceDesires)}, line);
    });
    countLine(log, opened, QT_TRANSLATE_N_NOOP("ImportNorvakDialog", "%n tags added."),
              m_knownTags.size());
}

void NorvakCsvImport::readStudents(const QString& directory)
{
    const CsvFileRules rules = ownFile(
        directory, "Students.csv", commaFirst, 1, 2, 5,
        QT_TRANSLATE_NOOP("ImportNorvakDialog", "%1 fields found. Expected 5 fields in line %2."));
    QSet<QString> idsSeen;
    const bool opened = readFile(rules, [&](CsvDataLine& line) {
        const QString lastName = line.text(1, nameTooLarge);
        const QString firstName = line.text(2, nameTooLarge);
        const QString birthday = line.text(3, nameTooLarge);
        const QString sex = line.text(4, nameTooLarge);
        // The three texts are joined only to test whether all of them are empty. A line with
        // nothing but a last name passes; one with nothing but a sex is refused.
        if (line.missing(lastName + firstName + birthday,
                         QT_TRANSLATE_NOOP("ImportNorvakDialog", "name")))
            return;
        // The sex is not part of the key. Two lines that differ only in it are one student, and
        // the first line's value is the one stored. Elections.csv looks students up by the same
        // key.
        if (!addNew(m_knownStudents, studentNames(lastName, firstName, birthday))) {
            line.message(
                importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog", "Duplicat Student %1 %2 %3."))
                    .arg(lastName, firstName, birthday));
            return;
        }
        if (duplicateId(line, idsSeen))
            return;
        statements << insert(
            PerDataset::table(m_datasetId, "students"), studentColumns,
            {sqlText(lastName), sqlText(firstName), sqlText(birthday), sqlText(sex)}, line);
    });
    countLine(log, opened, QT_TRANSLATE_N_NOOP("ImportNorvakDialog", "%n students added."),
              m_knownStudents.size());
}

// Shared by the two files so that both check the hours alike; the caller supplies the rest of the
// row. The names in otherColumns and the values returned by otherValues must agree in number and
// order, as they are joined into one INSERT behind the hours.
void NorvakCsvImport::readHoursKeyed(const CsvFileRules& rules, const char* suffix,
                                     const QString& otherColumns, const OtherValues& otherValues)
{
    QSet<QString> idsSeen;
    // Kept per call and not in the object, since the same hours are expected to appear once in
    // each of the two files.
    QSet<int> hoursSeen;
    const bool opened = readFile(rules, [&](CsvDataLine& line) {
        // An empty field is tested on its raw text first, so that it is reported as missing hours
        // and does not reach the number check.
        if (line.missing(line.field(1), QT_TRANSLATE_NOOP("ImportNorvakDialog", "hours")))
            return;
        // 0 stands for a refused value and cannot be a valid one, as hours start at 1.
        const int hours = line.hours(1, rules.shownName);
        if (hours == 0)
            return;
        // The hours have passed by now, so otherValues may use them as a fallback.
        const QStringList values = QStringList{number(hours)} + otherValues(line, hours);
        // The id first; it stays taken when the hours then repeat.
        if (duplicateId(line, idsSeen))
            return;
        if (!addNew(hoursSeen, hours)) {
            line.message(
                importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog", "Duplicat hours %1.")).arg(hours));
            return;
        }
        statements << insert(PerDataset::table(m_datasetId, suffix),
                             QStringLiteral("hours, ") + otherColumns, values, line);
    });
    countLine(log, opened, QT_TRANSLATE_N_NOOP("ImportNorvakDialog", "%n hours added."),
              hoursSeen.size());
}

void NorvakCsvImport::readHours(const QString& directory)
{
    const CsvFileRules rules = ownFile(
        directory, "Hours.csv", commaFirst, 13, 2, 14,
        QT_TRANSLATE_NOOP("ImportNorvakDialog", "%1 fields found. Expected 14 fields in line %2."));
    // These twelve names pair with the twelve values below, fields 2 to 13 of the line. A column
    // added or moved in one list must be changed in the other as well.
    readHoursKeyed(rules, "hours",
                   QStringLiteral("placeInto, maxLines, maxSubjectConflicts, maxCourseConflicts, "
                                  "minStudents, maxStudents, maxLower, maxHigher, prefix, suffix, "
                                  "export, export2"),
                   [](CsvDataLine& line, int hours) {
                       // The numbers after the field position are the minimum and the fallback.
                       // placeInto and export2 fall back to the line's own hours, so for a line of
                       // 4 hours both become 4. export2 is checked as a number but written as a
                       // quoted text.
                       return QStringList{number(line.number(2, 1, hours)), // placeInto
                                          number(line.number(3, 1, 15)),    // maxLines
                                          number(line.number(4, 0, 0)),     // maxSubjectConflicts
                                          number(line.number(5, -1, 999)),  // maxCourseConflicts
                                          number(line.number(6, 1, 10)),    // minStudents
                                          number(line.number(7, 0, 35)),    // maxStudents
                                          number(line.number(8, 0, 15)),    // maxLower
                                          number(line.number(9, 0, 15)),    // maxHigher
                                          sqlText(line.text(10, nameTooLarge)),        // prefix
                                          sqlText(line.text(11, nameTooLarge)),        // suffix
                                          sqlText(line.text(12, nameTooLarge)),        // export
                                          sqlText(number(line.number(13, 1, hours)))}; // export2
                   });
}

void NorvakCsvImport::readMaxCoursesPerLine(const QString& directory)
{
    const CsvFileRules rules = ownFile(
        directory, "Hours_max_courses_per_line.csv", commaFirst, 26, 2, 27,
        QT_TRANSLATE_NOOP("ImportNorvakDialog", "%1 fields found. Expected 27 fields in line %2."));
    QStringList columns;
    // Yields line1 to line25, in the order in which the values are collected below.
    for (int k = 1; k <= 25; ++k)
        columns << QStringLiteral("line%1").arg(k);
    readHoursKeyed(rules, "hours_max_courses_per_line", columns.join(QStringLiteral(", ")),
                   [](CsvDataLine& line, int) {
                       QStringList values;
                       // Field 0 is the id and field 1 the hours, so line1 is read from field 2
                       // and line25 from field 26, the last of the 27 expected. The fallback -1 is
                       // also the minimum.
                       for (int k = 1; k <= 25; ++k)
                           values << number(line.number(k + 1, -1, -1));
                       return values;
                   });
}

bool NorvakCsvImport::addMissingSubject(const QString& subject, int hours)
{
    // Subject and hours form the key together, so one name with 3 and with 5 hours makes two
    // subjects. The key is recorded here at once, and the next line with the same pair gets false
    // and adds no second row.
    if (!addNew(m_knownSubjects, DatasetKeys::subjectKey(subject, number(hours))))
        return false;
    // Inserted without an id, because the id on the current line belongs to the course or the
    // election and not to this subject.
    statements << insert(PerDataset::table(m_datasetId, "subjects"), subjectColumns,
                         ImportStatements::newSubject(subject, hours));
    return true;
}

void NorvakCsvImport::readSubjects(const QString& directory)
{
    const CsvFileRules rules = ownFile(
        directory, "Subjects.csv", commaFirst, 9, 2, 10,
        QT_TRANSLATE_NOOP("ImportNorvakDialog", "%1 fields found. Expected 10 fields in line %2."));
    QSet<QString> idsSeen;
    const bool opened = readFile(rules, [&](CsvDataLine& line) {
        const QString subject = line.text(1, nameTooLarge);
        if (line.missing(subject, QT_TRANSLATE_NOOP("ImportNorvakDialog", "subject")))
            return;
        const int hours = line.hours(2, rules.shownName);
        if (hours == 0)
            return;
        QStringList values{sqlText(subject), number(hours)};
        // The list is in column order and starts at field 3: k = 0 reads maxPerLine from field 3,
        // k = 3 reads minStudents from field 6 with -1 as its fallback, and k = 6 reads maxHigher
        // from field 9, the last one.
        for (int k = 0; k < subjectLimits.size(); ++k)
            values << number(line.number(3 + k, subjectLimits[k].first, subjectLimits[k].second));
        // Here the id comes before the subject, unlike for tags and students: the id of a line
        // whose subject then repeats stays taken.
        if (duplicateId(line, idsSeen))
            return;
        // The key must be built just as in addMissingSubject, or a course would add a subject that
        // this file already gave.
        if (!addNew(m_knownSubjects, DatasetKeys::subjectKey(subject, number(hours)))) {
            line.message(importTr(QT_TRANSLATE_NOOP("ImportNorvakDialog", "Duplicat subject %1."))
                             .arg(subject));
            return;
        }
        statements << insert(PerDataset::table(m_datasetId, "subjects"), subjectColumns, values,
                             line);
    });
    countLine(log, opened, QT_TRANSLATE_N_NOOP("ImportNorvakDialog", "%n subjects added."),
              m_knownSubjects.size());
}

void NorvakCsvImport::readCourses(const QString& directory)
{
    const CsvFileRules rules = ownFile(
        directory, "Courses.csv", semicolonFirst, 11, 3, 12,
        QT_TRANSLATE_NOOP("ImportNorvakDialog", "%1 fields found. Expected 12 fields in line %2."));
    QSet<QString> idsSeen;
    int courses = 0;
    int newSubjects = 0;
    const bool opened = readFile(rules, [&](CsvDataLine& line) {
        const QString course = line.text(1, nameTooLarge);
        // Course, subject and hours are required and checked in turn, so a line is reported for
        // the first of them that fails. Course names are not compared with earlier ones, so a
        // repeated name makes another row.
        if (line.missing(course, QT_TRANSLATE_NOOP("ImportNorvakDialog", "course")))
            return;
        const QString subject = line.text(2, nameTooLarge);
        if (line.missing(subject, QT_TRANSLATE_NOOP("ImportNorvakDialog", "subject")))
            return;
        const int hours = line.hours(3, rules.shownName);
        if (hours == 0)
            return;
        const QString teacher = line.text(4, nameTooLarge);
        const QString room = line.text(5, nameTooLarge);
        const QString tag = line.text(6, nameTooLarge);
        const int minStudents = line.number(7, -1, -1);
        const int maxStudents = line.number(8, -1, -1, true);
        const int sameStartingTime = line.number(9, -1, -1);
        const int fixedLine = line.number(10, 0, 0);
        const int fixedLine2 = line.number(11, 0, 0);
        // Done before the course's own INSERT, so the subject's row precedes the course that
        // refers to it. From here on the subject also counts as known for Elections.csv.
        if (addMissingSubject(subject, hours))
            ++newSubjects;
        ++courses;
        if (duplicateId(line, idsSeen))
            return;
        // The values follow the column order of courseColumns, not the field order of the file:
        // the subject comes before the course. The two fixed -1 have no field in Courses.csv.
        statements << insert(
            PerDataset::table(m_datasetId, "courses"), ImportStatements::courseColumns,
            {sqlText(subject), sqlText(course), sqlText(teacher), number(hours), sqlText(room),
             sqlText(tag), number(minStudents), number(maxStudents), number(-1), number(-1),
             number(sameStartingTime), number(fixedLine), number(fixedLine2)},
            line);
    });
    // A file that was not read gets no count lines, not even with 0.
    if (!opened)
        return;
    appendLogLine(
        log, norvakCount(QT_TRANSLATE_N_NOOP("ImportNorvakDialog", "%n courses added."), courses));
    appendLogLine(
        log, norvakCount(QT_TRANSLATE_N_NOOP("ImportNorvakDialog", "%n subjects (by hours) added."),
                         newSubjects) +
                 QLatin1Char('\n'));
}

void NorvakCsvImport::readElections(const QString& directory)
{
    const CsvFileRules rules = ownFile(
        directory, "Elections.csv", semicolonFirst, 4, 5, 8,
        QT_TRANSLATE_NOOP("ImportNorvakDialog", "%1 fields found. Expected 8 fields in line %2."));
    QSet<QString> idsSeen;
    int newStudents = 0;
    int newSubjects = 0;
    int electives = 0;
    const bool opened = readFile(rules, [&](CsvDataLine& line) {
        const QString lastName = line.text(1, nameTooLarge);
        const QString firstName = line.text(2, nameTooLarge);
        const QString birthday = line.text(3, nameTooLarge);
        if (line.missing(lastName + firstName + birthday,
                         QT_TRANSLATE_NOOP("ImportNorvakDialog", "name")))
            return;
        // The student is added as soon as the name passes. A line that names a new student but no
        // subject therefore still creates the student, although it makes no election. The sex is
        // left empty, since this file has no such field.
        if (addNew(m_knownStudents, studentNames(lastName, firstName, birthday))) {
            statements << insert(
                PerDataset::table(m_datasetId, "students"), studentColumns,
                {sqlText(lastName), sqlText(firstName), sqlText(birthday), sqlText(QString())});
            ++newStudents;
        }
        const QString subject = line.text(4, nameTooLarge);
        if (line.missing(subject, QT_TRANSLATE_NOOP("ImportNorvakDialog", "subject")))
            return;
        const int hours = line.hours(5, rules.shownName);
        if (hours == 0)
            return;
        // Both helper rows, student and subject, enter the list before the election that names
        // them.
        if (addMissingSubject(subject, hours))
            ++newSubjects;
        // Tag and desire are optional: empty texts are stored as they are.
        const QString tag = line.text(6, nameTooLarge);
        const QString desire = line.text(7, nameTooLarge);
        ++electives;
        if (duplicateId(line, idsSeen))
            return;
        statements << insert(PerDataset::table(m_datasetId, "elections"),
                             QStringLiteral("lastName, firstName, birthday, subject, hours, tag,  "
                                            "desire"),
                             {sqlText(lastName), sqlText(firstName), sqlText(birthday),
                              sqlText(subject), number(hours), sqlText(tag), sqlText(desire)},
                             line);
    });
    if (!opened)
        return;
    // Students and subjects are mentioned only if this file had to add some, whereas the electives
    // line is written even for 0.
    if (newStudents > 0)
        appendLogLine(log,
                      norvakCount(QT_TRANSLATE_N_NOOP("ImportNorvakDialog", "%n students added."),
                                  newStudents));
    if (newSubjects > 0)
        appendLogLine(log, norvakCount(QT_TRANSLATE_N_NOOP("ImportNorvakDialog",
                                                           "%n subjects (by hours) added."),
                                       newSubjects));
    appendLogLine(log, norvakCount(QT_TRANSLATE_N_NOOP("ImportNorvakDialog", "%n Electives added."),
                                   electives));
}
