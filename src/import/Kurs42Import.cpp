#include "import/Kurs42Import.h"

#include "import/CsvDataLine.h"
#include "import/ForeignFileReader.h"
#include "import/ImportStatements.h"
#include "import/Kurs42Kinds.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

#include <QCoreApplication>
#include <utility>

namespace {

QString k42Tr(const char* text)
{
    return QCoreApplication::translate("ImportKurs42Dialog", text);
}

void logLine(QString& log, const QString& text)
{
    log += text + QLatin1Char('\n');
}

// A whole decimal int, as the files write ids, hours and lines.
bool parseInt(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok;
}

template <typename T> bool addNew(QSet<T>& seen, const T& value)
{
    const qsizetype before = seen.size();
    seen.insert(value);
    return seen.size() != before;
}

QString joined(const QStringList& key)
{
    return key.join(QLatin1Char('_'));
}

const QStringList semicolonCommaBar{QStringLiteral(";"), QStringLiteral(","), QStringLiteral("|")};
const QStringList semicolonComma{QStringLiteral(";"), QStringLiteral(",")};

} // namespace

QString Kurs42Import::table(const char* suffix) const
{
    return DatasetTables::tableName(m_datasetId, QString::fromLatin1(suffix));
}

QString Kurs42Import::text(const QStringList& fields, int index)
{
    const QString value = fields.at(index);
    if (value.size() > maxTextLength)
        logLine(log, k42Tr("Name %1 is too large.").arg(value));
    return value;
}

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
    // Up to the birthday (field 8) or the line is skipped, without a message.
    const ForeignFileRules rules{
        "ImportKurs42Dialog",
        QStringLiteral("Schueler.txt"),
        semicolonCommaBar,
        14,
        9,
        nullptr,
        [](int count) { return count == 15; },
        QT_TRANSLATE_NOOP("ImportKurs42Dialog", "%1 fields found. Expected 15 fields in line %2.")};
    if (!ForeignFileReader::read(directory, rules, log, [&](const QStringList& fields, int) {
            const QString lastName = text(fields, 5);
            const QString firstName = text(fields, 6);
            const QString birthday = text(fields, 8);
            const QString sex = text(fields, 2);
            const StudentKey key{lastName, firstName, birthday};
            if (!addNew(m_studentKeys, key)) {
                logLine(log,
                        k42Tr("Student %1 is two times in the file. Duplicate will be skipped.")
                            .arg(joined(key)));
                return;
            }
            const QStringList values{sqlText(lastName), sqlText(firstName), sqlText(birthday),
                                     sqlText(sex)};
            int id = 0;
            statements << (parseInt(fields.at(0), id)
                               ? ImportStatements::insertWithId(table("students"), id,
                                                                ImportStatements::studentColumns,
                                                                values)
                               : ImportStatements::insert(
                                     table("students"), ImportStatements::studentColumns, values));
        }))
        return;
    logLine(log, k42Tr("%2 students added.").arg(m_studentKeys.size()) + "\n");
}

int Kurs42Import::courseHours(const QString& value, int lineNumber)
{
    int hours = 0;
    if (!parseInt(value, hours) || hours < 1) {
        logLine(log, k42Tr("%1 is not a valid hour value. It is changed to value 1.").arg(value));
        return 1;
    }
    if (hours > maxHours) {
        logLine(log, k42Tr("Hours %1 in line %2 of file '%3' are more than %4. Line skipped.")
                         .arg(QString::number(hours), QString::number(lineNumber),
                              QStringLiteral("Kurse.txt"), QString::number(maxHours)));
        return 0;
    }
    return hours;
}

void Kurs42Import::checkCourseKind(const QString& kind, const QString& subject, int hours)
{
    const KindKey key{kind, subject};
    const auto known = m_kindSubjectHours.constFind(key);
    if (known != m_kindSubjectHours.constEnd()) {
        if (*known != hours)
            logLine(log,
                    k42Tr("Courses with %1 %2 have different number of hours.").arg(subject, kind));
        return;
    }
    m_kindSubjectHours.insert(key, hours);
    if (Kurs42Kinds::hoursImplausible(kind, hours))
        logLine(log, k42Tr("%1 %2 has %3 hours.").arg(subject, kind, QString::number(hours)));
}

bool Kurs42Import::addSubject(const QString& subject, int hours)
{
    if (!addNew(m_subjectHoursKeys, QString::number(hours) + QLatin1Char('_') + subject))
        return false;
    statements << ImportStatements::newSubject(m_datasetId, subject, hours);
    return true;
}

void Kurs42Import::readCourses(const QString& directory)
{
    // Up to the course kind (field 6), else the short-line message.
    const ForeignFileRules rules{
        "ImportKurs42Dialog",
        QStringLiteral("Kurse.txt"),
        semicolonComma,
        5,
        7,
        "7 or 8",
        [](int count) { return count <= 8; },
        QT_TRANSLATE_NOOP("ImportKurs42Dialog",
                          "%1 fields found. Expected 7 or 8 fields in line %2.")};
    int courses = 0;
    if (!ForeignFileReader::read(
            directory, rules, log, [&](const QStringList& fields, int lineNumber) {
                const QString subject = text(fields, 1);
                const QString course = text(fields, 2);
                const QString teacherField = text(fields, 3);
                const QString teacher =
                    teacherField == QLatin1String("--") ? QString() : teacherField;
                const int hours = courseHours(fields.at(4), lineNumber);
                if (hours == 0)
                    return;
                m_hoursValues.insert(QString::number(hours));
                const QString roomField = text(fields, 5);
                const QString room = roomField == QLatin1String("--") ? QString() : roomField;
                const QString kind = text(fields, 6);
                checkCourseKind(kind, subject, hours);
                addSubject(subject, hours);
                const QStringList values =
                    ImportStatements::courseValues(subject, course, teacher, hours, room, kind);
                int id = 0;
                statements << (parseInt(fields.at(0), id)
                                   ? ImportStatements::insertWithId(table("courses"), id,
                                                                    ImportStatements::courseColumns,
                                                                    values)
                                   : ImportStatements::insert(table("courses"),
                                                              ImportStatements::courseColumns,
                                                              values));
                m_courseSubject.insert(course, subject);
                m_courseHours.insert(course, hours);
                ++courses;
            }))
        return;
    logLine(log, k42Tr("%2 courses added.").arg(courses));
    logLine(log, k42Tr("%2 subjects (by hours) added.").arg(m_subjectHoursKeys.size()) + "\n");
}

int Kurs42Import::electionHours(const QString& kind, const QString& subject)
{
    const Kurs42Kinds::ElectionHours group = Kurs42Kinds::electionHours(kind);
    const KindKey key{group.courseKind, subject};
    const auto known = m_kindSubjectHours.constFind(key);
    if (known != m_kindSubjectHours.constEnd())
        return *known;
    // Stored, so that the message comes once for every kind and subject.
    m_kindSubjectHours.insert(key, group.defaultHours);
    logLine(log, k42Tr("Missing 'Kursart'=%1.").arg(group.courseKind) + " " +
                     (group.defaultHours == 5 ? k42Tr("Hours are set to 5.")
                                              : k42Tr("Hours are set to 3.")));
    return group.defaultHours;
}

void Kurs42Import::readElections(const QString& directory)
{
    const ForeignFileRules rules{
        "ImportKurs42Dialog",
        QStringLiteral("Fachwahlen.txt"),
        semicolonComma,
        5,
        6,
        "10",
        [](int count) { return count == 9 || count == 10; },
        QT_TRANSLATE_NOOP("ImportKurs42Dialog", "%1 fields found. Expected 10 fields in line %2.")};
    int newStudents = 0;
    int newSubjects = 0;
    int electives = 0;
    if (!ForeignFileReader::read(directory, rules, log, [&](const QStringList& fields, int) {
            const QString lastName = text(fields, 0);
            const QString firstName = text(fields, 1);
            const QString birthday = text(fields, 2);
            if (addNew(m_studentKeys, StudentKey{lastName, firstName, birthday})) {
                statements << ImportStatements::insert(
                    table("students"), ImportStatements::studentColumns,
                    {sqlText(lastName), sqlText(firstName), sqlText(birthday), sqlText(QString())});
                ++newStudents;
            }
            const QString subject = text(fields, 4);
            const QString kind = text(fields, 5);
            const int hours = electionHours(kind, subject);
            m_hoursValues.insert(QString::number(hours));
            if (addSubject(subject, hours))
                ++newSubjects;
            statements << ImportStatements::insert(
                table("elections"),
                QStringLiteral("lastName, firstName, birthday, subject, hours, tag,  desire"),
                {sqlText(lastName), sqlText(firstName), sqlText(birthday), sqlText(subject),
                 QString::number(hours), sqlText(kind), sqlText(QString())});
            ++electives;
        }))
        return;
    if (newStudents > 0)
        logLine(log, k42Tr("%2 students added.").arg(newStudents));
    if (newSubjects > 0)
        logLine(log, k42Tr("%2 subjects (by hours) added.").arg(newSubjects));
    logLine(log, k42Tr("%2 Electives added.").arg(electives));
    logLine(log, k42Tr("%2 hours added.").arg(m_hoursValues.size()) + "\n");
    statements << ImportStatements::defaultHoursRows(m_datasetId, m_hoursValues);
}

void Kurs42Import::readDesiredCourses(const QString& directory)
{
    const ForeignFileRules rules{
        "ImportKurs42Dialog",
        QStringLiteral("Kursbelegung.txt"),
        semicolonComma,
        4,
        5,
        "5",
        [](int count) { return count == 5; },
        QT_TRANSLATE_NOOP("ImportKurs42Dialog", "%1 fields found. Expected 5 fields in line %2.")};
    int desires = 0;
    if (!ForeignFileReader::read(directory, rules, log, [&](const QStringList& fields, int) {
            const QString lastName = text(fields, 0);
            const QString firstName = text(fields, 1);
            const QString birthday = text(fields, 2);
            if (!m_studentKeys.contains(StudentKey{lastName, firstName, birthday})) {
                logLine(log, k42Tr("Unknown student found: %1")
                                 .arg(QStringList{lastName, firstName, birthday}.join(", ")));
                logLine(log, k42Tr("His desired course will be skiped."));
                return;
            }
            const QString course = text(fields, 4);
            if (!m_courseSubject.contains(course)) {
                logLine(log, k42Tr("Unknown course found: %1").arg(course));
                logLine(log, k42Tr("This desired course will be skiped."));
                return;
            }
            statements << QStringLiteral("UPDATE %1 SET desire = %2 WHERE (lastName = %3 AND "
                                         "firstname = %4 AND birthday = %5 AND hours = %6 AND "
                                         "subject = %7); ")
                              .arg(table("elections"), sqlText(course), sqlText(lastName),
                                   sqlText(firstName), sqlText(birthday),
                                   QString::number(m_courseHours.value(course)),
                                   sqlText(m_courseSubject.value(course)));
            ++desires;
        }))
        return;
    if (desires > 0)
        logLine(log, k42Tr("%2 desired courses added.").arg(desires) + "\n");
}

void Kurs42Import::findAdvancedCourses(const QString& directory)
{
    const ForeignFileRules rules{"ImportKurs42Dialog",
                                 QStringLiteral("Blockplan.txt"),
                                 semicolonCommaBar,
                                 2,
                                 2,
                                 nullptr,
                                 {},
                                 ""};
    ForeignFileReader::read(directory, rules, log, [&](const QStringList& fields, int) {
        if (Kurs42Kinds::isLkCourse(fields.at(1)))
            m_lkFound = true;
    });
    logLine(log, m_lkFound ? k42Tr("Found LK.") : k42Tr("No LK found."));
}

void Kurs42Import::fixCourse(const QString& course, int fixedLine)
{
    if (m_fixedCourses.contains(course)) {
        statements << updateWhere(table("subjects"), setNumber("allocateTwoLines", 1),
                                  QStringLiteral("subject = ") +
                                      sqlText(m_courseSubject.value(course)));
        statements << updateWhere(table("courses"), setNumber("fixedLine2", fixedLine),
                                  QStringLiteral("course = ") + sqlText(course));
    } else {
        statements << updateWhere(table("courses"), setNumber("fixedLine", fixedLine),
                                  QStringLiteral("course = ") + sqlText(course));
    }
    m_fixedCourses.insert(course);
}

void Kurs42Import::readFixedLines(const QString& directory)
{
    // Up to the flag (field 2), else the line is skipped, without a message.
    const ForeignFileRules rules{
        "ImportKurs42Dialog",
        QStringLiteral("Blockplan.txt"),
        semicolonCommaBar,
        2,
        3,
        nullptr,
        [](int count) { return count == 3; },
        QT_TRANSLATE_NOOP("ImportKurs42Dialog", "%1 fields found. Expected 3 fields in line %2.")};
    int notFixed = 0;
    int fixed = 0;
    if (!ForeignFileReader::read(directory, rules, log, [&](const QStringList& fields, int) {
            const QString course = fields.at(1);
            if (!m_courseSubject.contains(course)) {
                logLine(log, k42Tr("Unknown course found: %1").arg(course));
                logLine(log, k42Tr("This desired course will be skiped."));
                return;
            }
            if (fields.at(2) != QLatin1String("1")) {
                ++notFixed;
                return;
            }
            int kurs42Line = 0;
            const qint64 fixedLine =
                parseInt(fields.at(0), kurs42Line)
                    ? qint64(kurs42Line) + Kurs42Kinds::lineOffset(m_lkFound, course)
                    : 0;
            // Line 0 would mean no fixed line at all, and a negative one none either.
            if (fixedLine < 1 || fixedLine > std::numeric_limits<int>::max()) {
                logLine(log,
                        k42Tr("Fixing course %1 skipped, because of an unknown line.").arg(course));
                return;
            }
            fixCourse(course, int(fixedLine));
            ++fixed;
        }))
        return;
    logLine(log, k42Tr("%1 courses didn't got a fixed line.").arg(notFixed));
    logLine(log, k42Tr("%1 courses got a fixed line.").arg(fixed) + "\n");
}

void Kurs42Import::readYearName(const QString& directory)
{
    static const QStringList keys{QStringLiteral("Jahrgang="), QStringLiteral("Jahr="),
                                  QStringLiteral("Abschnitt="), QStringLiteral("Bezeichnung=")};
    QString yearName;
    QString comment;
    bool header = true;
    if (!ForeignFileReader::readRaw(directory, "ImportKurs42Dialog", QStringLiteral("Blockung.txt"),
                                    log, [&](const QString& line) {
                                        if (std::exchange(header, false))
                                            return;
                                        for (int k = 0; k < keys.size(); ++k) {
                                            if (!line.startsWith(keys.at(k)))
                                                continue;
                                            const QString rest = line.mid(keys.at(k).size());
                                            if (k == 0)
                                                yearName = rest;
                                            else
                                                comment +=
                                                    k == 3 ? rest : rest + QStringLiteral(" - ");
                                            break;
                                        }
                                    }))
        return;
    if (yearName.size() > maxTextLength)
        logLine(log, k42Tr("Year name %1 is too large.").arg(yearName));
    if (comment.size() > maxTextLength)
        logLine(log, k42Tr("Comment %1 is too large.").arg(comment));
    statements << ImportStatements::datasetNames(m_datasetId, yearName, comment);
    logLine(log, k42Tr("Year name %1 and comment %2 added.").arg(yearName, comment) + "\n");
}
