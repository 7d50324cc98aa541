/*
 * Builds the SQL statements that fill a dataset with random example data; it only returns them and
 * executes nothing. statements() drives the work: it reads and tops up the names, draws the four
 * subject pools, then appends the rows for subjects, students with their elections, the dataset's
 * title and the hours to m_statements. The order matters, since each student uses up a last name
 * and picks from pools that must already exist. All random numbers come from the one source passed
 * in, so adding or moving a draw changes everything drawn after it.
 */
#include "examples/ExampleGenerator.h"

#include "seams/RandomSource.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"
#include "store/convert.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>

namespace {

// A translation that lost its placeholder would give every subject of a
// pool, or every added student, the same name: the picks and the top-up
// would then never end.
QString placeholderTr(const char* text)
{
    const QString translated = QCoreApplication::translate("ExampleGeneratorDialog", text);
    return translated.contains(QLatin1String("%1")) ? translated : QString::fromLatin1(text);
}

void appendLine(QString& log, const QString& text)
{
    log += text + QLatin1Char('\n');
}

} // namespace

ExampleGenerator::ExampleGenerator(int datasetId, const ExampleRequest& request,
                                   RandomSource& random, const ExampleNameLists& names)
    : m_datasetId(datasetId), m_request(request), m_random(random), m_nameFiles(names)
{
}

// Returns the distinct first fields in the order of the file; the set serves only to find
// duplicates. An unreadable file is logged and gives an empty list, which the callers can cope
// with: last names are topped up and first names may stay empty.
QStringList ExampleGenerator::readNames(const QString& path, QString& log)
{
    QStringList names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        appendLine(log,
                   QCoreApplication::translate("ExampleGeneratorDialog", "Can't open file '%1'.")
                       .arg(QFileInfo(path).fileName()));
        return names;
    }
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    QSet<QString> seen;
    QStringList fields;
    // The counter also advances over skipped lines, so the numbers in the log match the lines of
    // the file.
    for (int lineNumber = 1; !stream.atEnd(); ++lineNumber) {
        const QString line = stream.readLine();
        if (line.isEmpty())
            continue;
        convert::splitCsvLine(fields, log, true, line, lineNumber, QString(), QStringLiteral("|"));
        // value(0) gives an empty string if the split produced no field, where at(0) would be out
        // of range.
        const QString name = fields.value(0);
        if (name.isEmpty())
            continue;
        if (name.size() > maxTextLength)
            appendLine(
                log, QCoreApplication::translate("ExampleGeneratorDialog", "Name %1 is too large.")
                         .arg(name));
        if (seen.contains(name)) {
            appendLine(log, QCoreApplication::translate("ExampleGeneratorDialog",
                                                        "Name %1 in line %2 is a duplicate.")
                                .arg(name, QString::number(lineNumber)));
            continue;
        }
        seen.insert(name);
        names << name;
    }
    return names;
}

void ExampleGenerator::readAllNames(QString& log)
{
    m_lastNames = readNames(m_nameFiles.lastNames, log);
    m_femaleFirstNames = readNames(m_nameFiles.femaleFirstNames, log);
    m_maleFirstNames = readNames(m_nameFiles.maleFirstNames, log);
}

// Ensures at least one last name per student, which addStudent relies on. With 3 names read and 5
// students wanted, "Student 1" and "Student 2" are added; a number whose name is already in the
// list is passed over.
void ExampleGenerator::topUpLastNames()
{
    for (int k = 1; m_lastNames.size() < m_request.students; ++k) {
        const QString name =
            placeholderTr(QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "Student %1")).arg(k);
        if (!m_lastNames.contains(name))
            m_lastNames << name;
    }
}

// Draws the weights that pick() later tests against. A pool that does not exist keeps its hours
// but has no names, so it adds no subjects and uses no random numbers.
ExampleGenerator::Pool ExampleGenerator::makePool(const char* nameTemplate, int size, int hours,
                                                  bool popularity, bool exists)
{
    Pool pool;
    pool.hours = hours;
    if (!exists)
        return pool;
    for (int index = 0; index < size; ++index) {
        // Index 0 to 25 gives the letters A to Z, so the template "B%1" yields BA, BB, BC and so
        // on.
        pool.names << placeholderTr(nameTemplate).arg(QChar(65 + index));
        // A weight is a chance out of 128. With popularity it lies between 10 and 127: a draw of
        // 250 leaves 14 and gives 24, about 19 percent. Without popularity, 128 accepts every try.
        pool.weights << (popularity ? int(m_random.generate() % 118) + 10 : 128);
    }
    return pool;
}

void ExampleGenerator::addSubjects(const Pool& pool)
{
    for (const QString& name : pool.names)
        m_statements << QStringLiteral("INSERT INTO %1 (subject, hours, maxPerLine, "
                                       "allocateTwoLines, forceDesires, minStudents, maxStudents, "
                                       "maxLower, maxHigher) VALUES (%2, %3, 0, 0, 0, -1, -1, -1, "
                                       "-1); ")
                            .arg(PerDataset::table(m_datasetId, "subjects"), sqlText(name),
                                 QString::number(pool.hours));
}

// Picks distinct subjects by trial: one number proposes a subject, the other decides whether it is
// taken. With weight 32 a proposal succeeds for remainders 0 to 31, one time in four. The set
// absorbs repeats, and since no weight is below 10, each subject can eventually be chosen.
QStringList ExampleGenerator::pick(const Pool& pool, int wanted)
{
    // More than the pool holds could never be picked.
    wanted = std::min(wanted, int(pool.names.size()));
    QSet<QString> chosen;
    // With an empty pool wanted is 0, so the loop is not entered and the remainder below never
    // divides by zero.
    while (chosen.size() < wanted) {
        const quint32 first = m_random.generate();
        const quint32 second = m_random.generate();
        const int index = int(first % quint32(pool.names.size()));
        if (int(second % 128) < pool.weights.at(index))
            chosen.insert(pool.names.at(index));
    }
    // The order is that of the hash set, not the order of picking.
    return QStringList(chosen.cbegin(), chosen.cend());
}

// The names and the empty birthday repeat the values of the student's own row, so they must stay
// in step with addStudent.
void ExampleGenerator::addElections(const QString& lastName, const QString& firstName,
                                    const Pool& pool, const QStringList& subjects)
{
    for (const QString& subject : subjects)
        m_statements << QStringLiteral("INSERT INTO %1 (lastName, firstName, birthday, subject, "
                                       "hours, tag, desire) VALUES (%2, %3, '', %4, %5, '', ''); ")
                            .arg(PerDataset::table(m_datasetId, "elections"), sqlText(lastName),
                                 sqlText(firstName), sqlText(subject), QString::number(pool.hours));
}

void ExampleGenerator::addStudent()
{
    const int lastIndex = int(m_random.generate() % quint32(m_lastNames.size()));
    // Taking the name out of the list keeps two students from sharing a last name.
    const QString lastName = m_lastNames.takeAt(lastIndex);
    // An odd draw takes the female list, an even one the male list. The choice affects only the
    // first name; the sex column stays empty.
    const QStringList& firstNames =
        m_random.generate() % 2 == 1 ? m_femaleFirstNames : m_maleFirstNames;
    QString firstName;
    if (!firstNames.isEmpty())
        firstName = firstNames.at(int(m_random.generate() % quint32(firstNames.size())));
    // All values go in through a single arg call, so a name that contains something like %3 is not
    // itself treated as a placeholder.
    m_statements << QStringLiteral("INSERT INTO %1 (lastName, firstName, birthday, sex) VALUES "
                                   "(%2, %3, '', ''); ")
                        .arg(PerDataset::table(m_datasetId, "students"), sqlText(lastName),
                             sqlText(firstName));

    // Compulsory subjects are not drawn: each student gets the whole pool.
    addElections(lastName, firstName, m_compulsory, m_compulsory.names);
    addElections(lastName, firstName, m_strict, pick(m_strict, m_request.strictSelected));
    if (m_request.looseMaximum > 0) {
        int wanted = m_request.looseMinimum;
        // Both limits are included: for 2 to 4 the remainder by 3 adds 0, 1 or 2. Equal limits
        // need no draw.
        if (m_request.looseMaximum > m_request.looseMinimum)
            wanted += int(m_random.generate() %
                          quint32(m_request.looseMaximum - m_request.looseMinimum + 1));
        addElections(lastName, firstName, m_loose, pick(m_loose, wanted));
    }
    if (m_request.extraSelected > 0) {
        // Anything from no extra subject up to extraSelected: with 2 the remainder by 3 gives 0, 1
        // or 2.
        const int wanted = int(m_random.generate() % quint32(m_request.extraSelected + 1));
        addElections(lastName, firstName, m_extra, pick(m_extra, wanted));
    }
}

// The hours value fills three columns: hours and placeInto as a number, export2 as text.
void ExampleGenerator::addHoursRow(int hours, int maxLines, const QString& exportText)
{
    m_statements << QStringLiteral("INSERT INTO %1 (hours, placeInto, maxLines, "
                                   "maxSubjectConflicts, maxCourseConflicts, minStudents, "
                                   "maxStudents, maxLower, maxHigher, prefix, suffix, export, "
                                   "export2) VALUES (%2, %2, %3, 0, 999, 10, 35, 15, 15, '', '', "
                                   "%4, %5); ")
                        .arg(PerDataset::table(m_datasetId, "hours"), QString::number(hours),
                             QString::number(maxLines), sqlText(exportText),
                             sqlText(QString::number(hours)));
}

QStringList ExampleGenerator::statements(QString& log)
{
    // Together with reading the names again, this lets a second call start afresh, as the students
    // of the first have used up last names.
    m_statements.clear();
    readAllNames(log);
    topUpLastNames();

    // Strict and extra pools depend on how many subjects are selected, and the loose pool on its
    // maximum, not on how many are available: 8 available strict subjects with none selected
    // produce no subject rows.
    const ExampleRequest& r = m_request;
    //: The letter must stay a single character.
    m_compulsory = makePool(QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "A%1"), r.compulsory, 4,
                            false, r.compulsory > 0);
    //: The letter must stay a single character.
    m_strict = makePool(QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "B%1"), r.strictAvailable, 3,
                        r.strictPopularity, r.strictSelected > 0);
    //: The letter must stay a single character.
    m_loose = makePool(QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "C%1"), r.looseAvailable, 3,
                       r.loosePopularity, r.looseMaximum > 0);
    //: The letter must stay a single character.
    m_extra = makePool(QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "D%1"), r.extraAvailable, 2,
                       r.extraPopularity, r.extraSelected > 0);
    for (const Pool* pool : {&m_compulsory, &m_strict, &m_loose, &m_extra})
        addSubjects(*pool);

    for (int student = 0; student < r.students; ++student)
        addStudent();

    m_statements << QStringLiteral("UPDATE indexTableOfContent SET yearName = %1, comment = %2 "
                                   "WHERE id = %3; ")
                        .arg(sqlText(
                                 QCoreApplication::translate("ExampleGeneratorDialog", "Example")),
                             sqlText(QCoreApplication::translate(
                                         "ExampleGeneratorDialog",
                                         "%1 compulsory, %2 strict, %3 loose, %4 extra")
                                         .arg(r.compulsory)
                                         .arg(r.strictSelected)
                                         .arg(r.looseMaximum)
                                         .arg(r.extraSelected)),
                             QString::number(m_datasetId));
    if (r.compulsory > 0)
        addHoursRow(4, r.compulsory, QStringLiteral("2+1+1"));
    // Strict and loose subjects both have 3 hours and share one row, so their counts are added: 2
    // strict and at most 3 loose give 5 lines.
    if (r.strictSelected > 0 || r.looseMaximum > 0)
        addHoursRow(3, r.strictSelected + r.looseMaximum, QStringLiteral("2+1"));
    if (r.extraSelected > 0)
        addHoursRow(2, r.extraSelected, QStringLiteral("2"));
    return m_statements;
}
