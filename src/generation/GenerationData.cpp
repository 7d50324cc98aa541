/*
 * Loads the generator's model of one hours group from the database and completes it in passes. The
 * name lists come first, because activities refer to teachers, rooms and students by their
 * position in them; electives, same-line mates and separated students follow. The completion
 * passes then change the activity list in place: fixed lines spread over same-line mates, pass on
 * to students with a single course, are checked for double fixings and finally feed the candidate
 * slots. Problems go to one log and error flag while loading carries on, so one run can gather
 * several messages.
 */
#include "generation/GenerationData.h"

#include "generation/CandidateSlots.h"
#include "generation/GenerationSql.h"
#include "store/DatabaseTools.h"

#include <QDebug>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

using namespace GenerationSql;

GenerationData* currentGenerationData = nullptr;

namespace {

// The distinct names of the rows of the hours list, in the order they are
// first met, so that every process numbers them alike. A row whose name is
// null is passed over, reported when a message is given. The name reader is
// made from the query once it has run, so that it finds its columns once.
template <typename MakeNameOf>
QStringList loadNames(const QString& statement, const QStringList& hoursList, MakeNameOf makeNameOf,
                      const char* missingMessage, QString* log, bool* error)
{
    QStringList names;
    QSet<QString> seen;
    QSqlQuery query;
    execReported(query, statement, log, error);
    const int hours = columnIndex(query, "hours");
    const auto nameOf = makeNameOf(query);
    while (query.next()) {
        if (!inHours(query, hours, hoursList))
            continue;
        const QString name = nameOf(query);
        if (name.isEmpty()) {
            // Teachers and rooms pass a null message, as a course may have neither; subjects and
            // students pass a text, so a gap there is reported as an error.
            if (missingMessage)
                reportError(log, error, DatabaseTools::tr(missingMessage));
            continue;
        }
        if (!seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    return names;
}

// A name reader of the one column given.
auto columnReader(const char* name)
{
    // Works in two stages: the outer call looks the column up once per query, the inner one reads
    // it for each row. The name is captured as a bare pointer, so it must outlive the reader, as
    // the string literals passed here do.
    return [name](const QSqlQuery& query) {
        return [column = columnIndex(query, name)](const QSqlQuery& row) {
            return textAt(row, column);
        };
    };
}

// A course takes the fixed line of a same-line mate. The mate may belong to
// an hours value with more lines than the course's own: a line of the group
// that the course cannot take would leave it without any slot. (A line
// beyond the group's lines is reported for the course fixed there.)
void takeFixedLine(activity& course, int line, int maxLines, QString* log, bool* error)
{
    // The line is taken over even when it is reported below. Leaving the course unfixed would make
    // the pair differ again in the next pass of spreadFixedLinesOverMates, whose loop would then
    // not end.
    course.fixedLine = line;
    if (line < course.availableLines || line >= maxLines)
        return;
    reportError(log, error,
                DatabaseTools::tr(
                    "Impossible. Course with ID %1 must lie in line %2 with its same line mates, "
                    "but there are only max %3 lines allowed for it.")
                    .arg(QString::number(course.id), QString::number(line + 1),
                         QString::number(course.availableLines)));
}

} // namespace

void GenerationData::clear()
{
    m_datasetId = -1;
    m_teachers.clear();
    m_subjects.clear();
    m_students.clear();
    m_rooms.clear();
    m_activities.clear();
    m_courseElectives.clear();
    m_sameLineMates.clear();
    m_studentsNotTogether.clear();
}

QStringList DatabaseTools::loadTeachers(const int& datasetId, const QStringList& hoursList,
                                        QString* log, bool* error)
{
    return loadNames(
        QStringLiteral("SELECT teacher, hours FROM %1; ").arg(table(datasetId, "courses")),
        hoursList, columnReader("teacher"), nullptr, log, error);
}

QStringList DatabaseTools::loadRooms(const int& datasetId, const QStringList& hoursList,
                                     QString* log, bool* error)
{
    return loadNames(
        QStringLiteral("SELECT room, hours FROM %1; ").arg(table(datasetId, "courses")), hoursList,
        columnReader("room"), nullptr, log, error);
}

QStringList DatabaseTools::loadSubjects(const int& datasetId, const QStringList& hoursList,
                                        QString* log, bool* error)
{
    return loadNames(
        QStringLiteral("SELECT subject, hours FROM %1; ").arg(table(datasetId, "courses")),
        hoursList,
        [](const QSqlQuery& query) {
            return [subject = columnIndex(query, "subject"),
                    hours = columnIndex(query, "hours")](const QSqlQuery& row) {
                const QString name = textAt(row, subject);
                // An empty subject must come back as an empty name, since that is how loadNames
                // recognises a gap.
                return name.isEmpty() ? QString() : subjectKey(name, textAt(row, hours));
            };
        },
        QT_TRANSLATE_NOOP("DatabaseTools", "Missing subject in database."), log, error);
}

QStringList DatabaseTools::loadStudents(const int& datasetId, const QStringList& hoursList,
                                        QString* log, bool* error)
{
    return loadNames(
        QStringLiteral("SELECT lastName, firstName, birthday, hours FROM %1; ")
            .arg(table(datasetId, "elections")),
        hoursList,
        [](const QSqlQuery& query) {
            return [columns = StudentKeyColumns(query, "lastName", "firstName", "birthday")](
                       const QSqlQuery& row) {
                const QString key = columns.keyOf(row);
                // The key "__" counts as no student and becomes empty, so that loadNames reports
                // it instead of giving it an index.
                return key == QLatin1String("__") ? QString() : key;
            };
        },
        QT_TRANSLATE_NOOP("DatabaseTools", "Missing student in database."), log, error);
}

void GenerationData::initData(int datasetId, const QStringList& hoursList,
                              int maxSameSubjectsPerLine, int maxLines, bool careTeachers,
                              bool careRooms, bool careDesiredCourses, int maxSubjectConflicts,
                              int lineCount, QString* log, bool* error)
{
    // Local targets for callers that pass no log or flag, so that the steps below can write
    // through both pointers; such messages are dropped.
    QString ignoredLog;
    bool ignoredError = false;
    if (!log)
        log = &ignoredLog;
    if (!error)
        error = &ignoredError;

    clear();
    m_datasetId = datasetId;

    if (careTeachers)
        m_teachers = DatabaseTools::loadTeachers(datasetId, hoursList, log, error);
    if (careRooms)
        m_rooms = DatabaseTools::loadRooms(datasetId, hoursList, log, error);
    m_subjects = DatabaseTools::loadSubjects(datasetId, hoursList, log, error);
    m_students = DatabaseTools::loadStudents(datasetId, hoursList, log, error);

    m_activities = DatabaseTools::loadActivities(
        datasetId, hoursList, m_students, m_subjects, m_teachers, m_rooms, maxSameSubjectsPerLine,
        maxLines, careTeachers, careRooms, careDesiredCourses, log, error);

    m_courseElectives =
        DatabaseTools::loadCourseElectives(datasetId, hoursList, m_activities, log, error);
    m_sameLineMates = DatabaseTools::loadSameLineMates(datasetId, hoursList, m_students, m_teachers,
                                                       m_rooms, m_activities, log, error);
    m_studentsNotTogether =
        DatabaseTools::loadStudentsNotTogether(datasetId, m_students, log, error);

    // Courses lie at the front of the list, so their count is also the index of the first student
    // activity; both halves of a two-line course are counted.
    const int courseCount = courseActivityCount();
    // Spreading must precede the students' pass, or a student whose single course gets its line
    // from a mate would stay unfixed. The slots come last, to be built from the final fixed lines.
    spreadFixedLinesOverMates(courseCount, maxLines, log, error);
    fixSingleCourseStudents(courseCount);
    reportDoubleFixings(log, error);
    buildCandidateSlots(courseCount, maxLines, maxSubjectConflicts, lineCount);
}

int GenerationData::courseActivityCount() const
{
    int count = 0;
    for (const activity& item : m_activities) {
        if (item.isCourse)
            ++count;
    }
    return count;
}

void GenerationData::spreadFixedLinesOverMates(int courseCount, int maxLines, QString* log,
                                               bool* error)
{
    // A line may have to travel along a chain. If 0 and 1 are mates, 1 and 2 are mates and only 2
    // is fixed, the first pass fixes 1, the second fixes 0 and the third finds nothing to do. Each
    // change fixes a course that had no line, so the loop ends.
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 0; i < courseCount && i < m_sameLineMates.size(); ++i) {
            for (int mate : m_sameLineMates.at(i)) {
                activity& own = m_activities[i];
                activity& other = m_activities[mate];
                if (own.fixedLine == other.fixedLine)
                    continue;
                if (own.fixedLine >= 0 && other.fixedLine >= 0) {
                    // Neither line is altered and no change is noted, because a clash that counted
                    // as a change would keep the loop running forever.
                    reportError(
                        log, error,
                        DatabaseTools::tr(
                            "Impossible. Course ID %1 and ID %2 have different fixed lines.")
                            .arg(other.id)
                            .arg(own.id));
                    continue;
                }
                if (own.fixedLine < 0)
                    takeFixedLine(own, other.fixedLine, maxLines, log, error);
                else
                    takeFixedLine(other, own.fixedLine, maxLines, log, error);
                changed = true;
            }
        }
    }
}

// The activity loader has already done this for lines set in the store; this pass catches the
// lines that courses received from their mates.
void GenerationData::fixSingleCourseStudents(int courseCount)
{
    for (int i = courseCount; i < m_activities.size(); ++i) {
        activity& student = m_activities[i];
        if (student.allowedCourses.size() != 1 || student.fixedLine >= 0)
            continue;
        const int course = student.allowedCourses.first();
        if (m_activities.at(course).fixedLine >= 0)
            student.fixedLine = m_activities.at(course).fixedLine;
    }
}

void GenerationData::reportDoubleFixings(QString* log, bool* error) const
{
    reportTwiceFixed(m_activities, m_teachers, m_rooms, m_students, log, error);
}

void GenerationData::buildCandidateSlots(int courseCount, int maxLines, int maxSubjectConflicts,
                                         int lineCount)
{
    // When conflicts are allowed, one extra course index past the real ones stands for a conflict:
    // with 40 courses it is 40, and 41 courses enter the size test. In the activity list that
    // index does not belong to a course, so it must not be used to look one up there.
    int slotCourses = courseCount;
    int conflictCourse = -1;
    if (maxSubjectConflicts >= 1) {
        qDebug() << "subject conflicts!";
        conflictCourse = courseCount;
        slotCourses = courseCount + 1;
    }
    if (lineCount <= 0 || slotCourses * lineCount <= 0)
        return;
    for (activity& item : m_activities)
        item.candidateSlots =
            candidateSlots(item, courseCount, conflictCourse, lineCount, maxLines);
}
