/*
 * Turns the course and election rows of one hours group into a single list of activities: the
 * courses first, then the elections, with two neighbouring entries for a two-line subject. One
 * loader object carries its state through a fixed sequence of reads: limits and subject flags, a
 * first pass over the courses that hands out their indices, a second that builds them, then the
 * elections, which refer to courses by index. Those indices hold only if both passes saw the same
 * rows, so this is checked before the elections are read. Election counts gathered on the way are
 * written back to the courses at the end.
 */
#include "generation/GenerationData.h"

#include "generation/ActivityChecks.h"
#include "generation/GenerationSql.h"
#include "store/DatabaseTools.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

using namespace GenerationSql;

namespace {

// Course activity indices stored under a text. A lookup yields the most
// recently stored index first, so the lists it gives are in descending index
// order; the order is kept explicitly and never taken from a hash. The lists
// are kept in that order, so a lookup hands out a shared copy.
class IndexMultiMap {
public:
    // Storing 0, 2 and 5 under one key makes values() give 5, 2, 0.
    void insert(const QString& key, int index) { m_lists[key].prepend(index); }
    QList<int> values(const QString& key) const { return m_lists.value(key); }

private:
    QHash<QString, QList<int>> m_lists;
};

QList<int> without(QList<int> list, int index)
{
    list.removeAll(index);
    return list;
}

// The store keeps -1 for a size that is not set. A course without an upper
// limit gets this one: above any number of students a group may hold, yet
// small enough that the generator can add the sizes of all courses of a
// subject without overflow.
constexpr int unlimitedStudents = 1000000;

// One call of the activity loader with its working state.
class ActivityLoader {
public:
    // The hours list and the subjects are kept by reference, so the caller's lists must outlive
    // the loader. The log and the flag must point to real objects, as coursesPresent writes to
    // them directly.
    ActivityLoader(int datasetId, const QStringList& hoursList, const QStringList& students,
                   const QStringList& subjects, const QStringList& teachers,
                   const QStringList& rooms, int maxSameSubjectsPerLine, bool careTeachers,
                   bool careRooms, bool careDesired, QString* log, bool* error)
        : m_datasetId(datasetId), m_hoursList(hoursList), m_subjects(subjects),
          m_studentIndex(indexOf(students)), m_subjectIndex(indexOf(subjects)),
          m_teacherIndex(indexOf(teachers)), m_roomIndex(indexOf(rooms)),
          m_maxSameSubjectsPerLine(maxSameSubjectsPerLine), m_careTeachers(careTeachers),
          m_careRooms(careRooms), m_careDesired(careDesired), m_log(log), m_error(error),
          m_electionCounts(subjects.size(), 0)
    {
    }

    // The steps are to be called in this order: the subject flags decide how many indices
    // numberCourses hands out, the numbering must be complete before a course can list its later
    // neighbours, and the elections look up finished courses.
    void readHoursLimits();
    void readSubjectFlags();
    bool coursesPresent();
    void numberCourses();
    void buildCourseActivities();
    bool courseReadsAgree();
    void checkElectionsPresent();
    void readForcingTags();
    void buildStudentActivities();
    void complete();

    QList<activity> result() const { return m_activities; }

private:
    QString statement(const char* columns, const char* suffix) const;
    int integer(const QSqlQuery& query, int column, const char* message);
    int fixedLine(const QSqlQuery& query, int column);
    int nameIndex(const QString& name, const QHash<QString, int>& indices, const char* message);
    struct CourseColumns;
    struct ElectionColumns;
    void buildCourseActivity(const QSqlQuery& query, const CourseColumns& columns);
    void buildStudentActivity(const QSqlQuery& query, const ElectionColumns& columns);
    QList<int> desiredCourses(const IndexMultiMap& byName, const IndexMultiMap& halves,
                              const QString& key, const QString& desire) const;
    bool forcesDesire(const QString& key, const QString& tag) const;
    void applyFoundDesire(activity& record, QList<int>& allowed, const QList<int>& found,
                          bool forced) const;
    // Appends the record and, for a two-line subject, a copy as its second
    // half, for the caller to complete; returns the second half's index or -1.
    int appendWithTwin(activity record, bool twoLines);

    const int m_datasetId;
    const QStringList& m_hoursList;
    const QStringList& m_subjects;
    const QHash<QString, int> m_studentIndex;
    const QHash<QString, int> m_subjectIndex;
    const QHash<QString, int> m_teacherIndex;
    const QHash<QString, int> m_roomIndex;
    const int m_maxSameSubjectsPerLine;
    const bool m_careTeachers;
    const bool m_careRooms;
    const bool m_careDesired;
    QString* const m_log;
    bool* const m_error;

    QHash<QString, int> m_hoursLimits;
    // Summed over all chosen hours values, so a single one that allows conflicts can loosen the
    // desires of the whole group; see applyFoundDesire.
    int m_courseConflictSum = 0;
    // Holds positive limits only; a subject missing here falls back to the general limit.
    QHash<QString, int> m_subjectLimits;
    QSet<QString> m_twoLineSubjects;
    QSet<QString> m_forcingSubjects;
    QSet<QString> m_forcingTags;
    // One-line courses are kept under the first halves too; the second halves hold entries of
    // two-line subjects only.
    IndexMultiMap m_firstHalves;
    IndexMultiMap m_secondHalves;
    // Keyed by the course name alone, so one name may gather courses of several subjects. Both
    // name maps stay empty when desires are not cared for.
    IndexMultiMap m_firstByName;
    IndexMultiMap m_secondByName;
    // Parallel to m_subjects: the entry at s counts the elections of the subject at s.
    QList<int> m_electionCounts;
    QSet<QString> m_speedupKeys;
    // Number of indices handed out by numberCourses, which the list built afterwards has to match.
    int m_numberedCourses = 0;
    QList<activity> m_activities;
};

QString ActivityLoader::statement(const char* columns, const char* suffix) const
{
    return QStringLiteral("SELECT %1 FROM %2; ")
        .arg(QString::fromLatin1(columns), table(m_datasetId, suffix));
}

// An unreadable number is reported and read as 0, so loading goes on; in fixedLine that 0 then
// means no fixed line.
int ActivityLoader::integer(const QSqlQuery& query, int column, const char* message)
{
    bool ok = false;
    const int value = query.value(column).toInt(&ok);
    if (ok)
        return value;
    reportError(m_log, m_error, DatabaseTools::tr(message));
    return 0;
}

int ActivityLoader::fixedLine(const QSqlQuery& query, int column)
{
    // The store counts lines from 1 and keeps 0 for none; a negative value
    // is taken as none as well.
    const int line =
        integer(query, column,
                QT_TRANSLATE_NOOP("DatabaseTools",
                                  "Unknown fixed line in table 'courses' of the database."));
    // A stored 3 becomes index 2; 0 and -1 both become -1.
    return line > 0 ? line - 1 : -1;
}

int ActivityLoader::nameIndex(const QString& name, const QHash<QString, int>& indices,
                              const char* message)
{
    const auto found = indices.constFind(name);
    if (found != indices.constEnd())
        return found.value();
    reportError(m_log, m_error, DatabaseTools::tr(message));
    // The same -1 as for a course without a teacher or room, so an unknown name leaves the course
    // unbound.
    return -1;
}

void ActivityLoader::readHoursLimits()
{
    QSqlQuery query;
    execReported(query, statement("id, hours, maxLines, maxCourseConflicts", "hours"), m_log,
                 m_error);
    const int hours = columnIndex(query, "hours");
    const int maxLines = columnIndex(query, "maxLines");
    const int maxCourseConflicts = columnIndex(query, "maxCourseConflicts");
    while (query.next()) {
        if (!inHours(query, hours, m_hoursList))
            continue;
        // If an hours value occurs twice, the later row's line limit replaces the earlier one,
        // while the conflicts of both are added.
        m_hoursLimits.insert(textAt(query, hours), query.value(maxLines).toInt());
        m_courseConflictSum += query.value(maxCourseConflicts).toInt();
    }
}

void ActivityLoader::readSubjectFlags()
{
    QSqlQuery query;
    execReported(query,
                 QStringLiteral("SELECT subject, hours, maxPerLine, allocateTwoLines, forceDesires "
                                " FROM %1; ")
                     .arg(table(m_datasetId, "subjects")),
                 m_log, m_error);
    const int subjectColumn = columnIndex(query, "subject");
    const int hours = columnIndex(query, "hours");
    const int maxPerLineColumn = columnIndex(query, "maxPerLine");
    const int allocateTwoLines = columnIndex(query, "allocateTwoLines");
    const int forceDesires = columnIndex(query, "forceDesires");
    while (query.next()) {
        if (!inHours(query, hours, m_hoursList))
            continue;
        const QString subject = textAt(query, subjectColumn);
        if (subject.isEmpty())
            reportError(m_log, m_error,
                        DatabaseTools::tr("Missing subject in table 'subjects' of the database."));
        const QString key = subjectKey(subject, textAt(query, hours));
        const int maxPerLine = query.value(maxPerLineColumn).toInt();
        if (maxPerLine > 0)
            m_subjectLimits.insert(key, maxPerLine);
        if (query.value(allocateTwoLines).toBool())
            m_twoLineSubjects.insert(key);
        if (query.value(forceDesires).toBool())
            m_forcingSubjects.insert(key);
    }
}

bool ActivityLoader::coursesPresent()
{
    QSqlQuery query;
    // Looks at the whole table, not just the chosen hours, and treats a failed query like an empty
    // table. The caller then returns no activities at all.
    if (query.exec(statement("id", "courses")) && query.next())
        return true;
    *m_log += DatabaseTools::tr("You must setup courses before generating.");
    *m_error = true;
    return false;
}

// Hands out the activity indices before any course is built, because a course must list neighbours
// that come later in the table. buildCourseActivities has to meet the rows in the same order and
// with the same hours filter, or the indices would point to the wrong courses.
void ActivityLoader::numberCourses()
{
    QSqlQuery query;
    execReported(query, statement("id, subject, course, teacher, hours", "courses"), m_log,
                 m_error);
    const int subjectColumn = columnIndex(query, "subject");
    const int course = columnIndex(query, "course");
    const int hours = columnIndex(query, "hours");
    while (query.next()) {
        if (!inHours(query, hours, m_hoursList))
            continue;
        const QString subject = textAt(query, subjectColumn);
        const QString name = textAt(query, course);
        if (subject.isEmpty())
            reportError(m_log, m_error,
                        DatabaseTools::tr("Missing subject in table 'courses' of the database."));
        if (name.isEmpty())
            reportError(m_log, m_error,
                        DatabaseTools::tr("Missing course in table 'courses' of the database."));
        const QString key = subjectKey(subject, textAt(query, hours));
        // A two-line course takes two neighbouring indices: for a one-line, a two-line and another
        // one-line course the numbers are 0, then 1 and 2, then 3. Rows with a missing subject or
        // name are reported but still numbered, as they are built too.
        m_firstHalves.insert(key, m_numberedCourses);
        if (m_careDesired)
            m_firstByName.insert(name, m_numberedCourses);
        ++m_numberedCourses;
        if (m_twoLineSubjects.contains(key)) {
            m_secondHalves.insert(key, m_numberedCourses);
            if (m_careDesired)
                m_secondByName.insert(name, m_numberedCourses);
            ++m_numberedCourses;
        }
    }
}

// Column positions are looked up once, from the executed query, and reused for each row;
// ElectionColumns does the same.
struct ActivityLoader::CourseColumns {
    explicit CourseColumns(const QSqlQuery& query)
        : id(columnIndex(query, "id")), subject(columnIndex(query, "subject")),
          teacher(columnIndex(query, "teacher")), hours(columnIndex(query, "hours")),
          room(columnIndex(query, "room")), minStudents(columnIndex(query, "minStudentsInternal")),
          maxStudents(columnIndex(query, "maxStudentsInternal")),
          fixedLine(columnIndex(query, "fixedLine")), fixedLine2(columnIndex(query, "fixedLine2"))
    {
    }
    const int id;
    const int subject;
    const int teacher;
    const int hours;
    const int room;
    const int minStudents;
    const int maxStudents;
    const int fixedLine;
    const int fixedLine2;
};

void ActivityLoader::buildCourseActivities()
{
    QSqlQuery query;
    execReported(query,
                 statement("id, subject, teacher, hours, room, minStudentsInternal, "
                           "maxStudentsInternal, fixedLine, fixedLine2",
                           "courses"),
                 m_log, m_error);
    const CourseColumns columns(query);
    while (query.next()) {
        if (inHours(query, columns.hours, m_hoursList))
            buildCourseActivity(query, columns);
    }
}

void ActivityLoader::buildCourseActivity(const QSqlQuery& query, const CourseColumns& columns)
{
    // Equals the number numberCourses gave this row, as long as both reads saw the same rows.
    const int index = m_activities.size();
    activity course;
    course.isCourse = true;
    // Stays -1 until complete() fills in the number of elections of the subject.
    course.electiveCount = -1;
    course.student = -1;
    course.desiredCourse = -1;
    course.id = integer(
        query, columns.id,
        QT_TRANSLATE_NOOP("DatabaseTools", "Unknown id in table 'courses' of the database."));

    const QString subject = textAt(query, columns.subject);
    const QString hours = textAt(query, columns.hours);
    if (subject.isEmpty())
        reportError(m_log, m_error,
                    DatabaseTools::tr("Missing subject in table 'courses' of the database."));
    const QString key = subjectKey(subject, hours);

    const QString teacher = textAt(query, columns.teacher);
    course.teacher = -1;
    // An empty teacher is no error; the course keeps -1. The name is looked up only when teachers
    // are cared for, since the teacher list is empty otherwise and each name would be reported as
    // unknown.
    if (m_careTeachers && !teacher.isEmpty())
        course.teacher =
            nameIndex(teacher, m_teacherIndex,
                      QT_TRANSLATE_NOOP("DatabaseTools",
                                        "Unknown teacher in table 'courses' of the database."));
    const QString room = textAt(query, columns.room);
    course.room = -1;
    if (m_careRooms && !room.isEmpty())
        course.room = nameIndex(
            room, m_roomIndex,
            QT_TRANSLATE_NOOP("DatabaseTools", "Unknown room in table 'courses' of the database."));

    course.allowedCourses = {index};
    // -1 in the store means "not set": no lower and no upper limit.
    course.minStudents = qMax(0, query.value(columns.minStudents).toInt());
    // A stored -1 becomes 1000000, while 0 is kept as a real limit of no students.
    const int maxStudents = query.value(columns.maxStudents).toInt();
    course.maxStudents = maxStudents < 0 ? unlimitedStudents : maxStudents;
    // Hours without a row in the limits give 0 lines.
    course.availableLines = m_hoursLimits.value(hours, 0);
    course.fixedLine = fixedLine(query, columns.fixedLine);
    // The course itself is taken out, so the size of this list is the number of other courses of
    // the subject.
    course.sameSubjectCourses = without(m_firstHalves.values(key), index);

    const int limit = m_subjectLimits.value(key, m_maxSameSubjectsPerLine);
    // The limit is kept only where it can be exceeded. With a limit of 2, two courses give one
    // neighbour each and the value 0, for no limit; three courses give two neighbours each and the
    // limit 2.
    course.maxPerLine = limit > 0 && course.sameSubjectCourses.size() >= limit ? limit : 0;

    if (!m_subjectIndex.contains(key))
        report(m_log,
               DatabaseTools::tr(
                   "Looks like course with id=%1, subject=%2 and teacher=%3 is not selected by a "
                   "student.")
                   .arg(QString::number(course.id), key, m_careTeachers ? teacher : QString()));

    const int second = appendWithTwin(course, m_twoLineSubjects.contains(key));
    if (second < 0)
        return;
    // Taken after both records are appended, since appending may move the list's storage. The
    // copied maxPerLine still fits, because each course of a two-line subject has a second half
    // and both lists are equally long.
    activity& half = m_activities[second];
    half.allowedCourses = {second};
    half.fixedLine = fixedLine(query, columns.fixedLine2);
    half.sameSubjectCourses = without(m_secondHalves.values(key), second);
}

// The halves point at each other: with 5 entries in the list, the record goes to index 5 with twin
// 6 and its copy to index 6 with twin 5. The second half directly follows the first, as the
// numbering in numberCourses expects.
int ActivityLoader::appendWithTwin(activity record, bool twoLines)
{
    const int index = m_activities.size();
    record.twin = twoLines ? index + 1 : -1;
    m_activities.append(record);
    if (!twoLines)
        return -1;
    record.twin = index;
    m_activities.append(record);
    return index + 1;
}

bool ActivityLoader::courseReadsAgree()
{
    if (m_activities.size() == m_numberedCourses)
        return true;
    // The two reads of the courses saw different rows (one of them failed,
    // or the table changed in between): keep the courses as built, but let
    // no index point past them.
    reportError(m_log, m_error,
                DatabaseTools::tr("The courses could not be read consistently. Please try again."));
    const int size = m_activities.size();
    // Just these lists need trimming: allowedCourses holds the course's own index and twin its
    // direct neighbour, both inside the list.
    for (activity& course : m_activities)
        course.sameSubjectCourses.removeIf([size](int index) { return index >= size; });
    return false;
}

void ActivityLoader::checkElectionsPresent()
{
    QSqlQuery query;
    // Having no elections is reported but is no error, and the load goes on with the courses
    // alone; a failed query is treated the same way.
    if (query.exec(statement("id", "elections")) && query.next())
        return;
    report(m_log,
           DatabaseTools::tr("You are sure you don't have got students? This should be a very easy "
                             "problem."));
}

void ActivityLoader::readForcingTags()
{
    QSqlQuery query;
    execReported(query,
                 QStringLiteral("SELECT tag FROM %1 WHERE forceDesires = 1; ")
                     .arg(table(m_datasetId, "tags")),
                 m_log, m_error);
    while (query.next())
        m_forcingTags.insert(query.value(0).toString());
}

struct ActivityLoader::ElectionColumns {
    explicit ElectionColumns(const QSqlQuery& query)
        : id(columnIndex(query, "id")), student(query, "lastName", "firstName", "birthday"),
          subject(columnIndex(query, "subject")), hours(columnIndex(query, "hours")),
          tag(columnIndex(query, "tag")), desire(columnIndex(query, "desire"))
    {
    }
    const int id;
    const StudentKeyColumns student;
    const int subject;
    const int hours;
    const int tag;
    const int desire;
};

void ActivityLoader::buildStudentActivities()
{
    QSqlQuery query;
    execReported(
        query,
        statement("id, lastName, firstName, birthday, subject, hours, tag, desire", "elections"),
        m_log, m_error);
    const ElectionColumns columns(query);
    while (query.next()) {
        if (inHours(query, columns.hours, m_hoursList))
            buildStudentActivity(query, columns);
    }
}

// The name lookup may return courses of other subjects, which are filtered out here. Both maps
// must concern the same half, since the halves of a course have different indices and mixing them
// would find nothing. The descending order survives the filter.
QList<int> ActivityLoader::desiredCourses(const IndexMultiMap& byName, const IndexMultiMap& halves,
                                          const QString& key, const QString& desire) const
{
    // A course of another subject or hours counts as not found.
    const QList<int> ofSubject = halves.values(key);
    QList<int> found = byName.values(desire);
    found.removeIf([&ofSubject](int index) { return !ofSubject.contains(index); });
    return found;
}

bool ActivityLoader::forcesDesire(const QString& key, const QString& tag) const
{
    return m_forcingSubjects.contains(key) || m_forcingTags.contains(tag);
}

void ActivityLoader::buildStudentActivity(const QSqlQuery& query, const ElectionColumns& columns)
{
    activity election;
    election.isCourse = false;
    election.id = integer(
        query, columns.id,
        QT_TRANSLATE_NOOP("DatabaseTools", "Unknown id in table 'elections' of the database."));

    // Built from the same three columns as the keys of loadStudents, which is what makes the
    // lookup succeed.
    const QString student = columns.student.keyOf(query);
    election.student = m_studentIndex.value(student, -1);
    if (election.student < 0)
        reportError(m_log, m_error,
                    DatabaseTools::tr("Unknown student %1 in table 'elections' of the database.")
                        .arg(student));

    const QString hours = textAt(query, columns.hours);
    const QString key = subjectKey(textAt(query, columns.subject), hours);
    election.availableLines = m_hoursLimits.value(hours, 0);

    bool skipped = false;
    QList<int> allowed = m_firstHalves.values(key);
    if (allowed.isEmpty()) {
        report(m_log, DatabaseTools::tr(
                          "A student %1 selected subject %2, but there is no course with this "
                          "subject. Election will be skiped!")
                          .arg(student, key));
        skipped = true;
    }

    // When desires are not cared for, both texts stay empty and the election allows all courses of
    // its subject.
    const QString desire = m_careDesired ? textAt(query, columns.desire) : QString();
    const QString tag = m_careDesired ? textAt(query, columns.tag) : QString();
    if (!desire.isEmpty()) {
        const QList<int> found = desiredCourses(m_firstByName, m_firstHalves, key, desire);
        if (found.isEmpty()) {
            report(m_log, DatabaseTools::tr(
                              "A student %1 selected course %2, but it doesn't exist. Election "
                              "will be skiped!")
                              .arg(student, desire));
            if (m_courseConflictSum <= 0 && m_firstHalves.values(key).isEmpty())
                report(m_log, DatabaseTools::tr(
                                  "A student %1 selected subject %2, but there is no course with "
                                  "this subject. Election will be skiped!")
                                  .arg(student, key));
            // An emptied list also keeps this election out of the speedup message below, which
            // looks for exactly one course.
            allowed.clear();
            skipped = true;
        } else {
            applyFoundDesire(election, allowed, found, forcesDesire(key, tag));
        }
    }

    // One allowed course leaves nothing to choose. The hint goes to standard output rather than
    // the log, once per subject, and is flushed so that it shows at once.
    if (allowed.size() == 1 && !m_speedupKeys.contains(key)) {
        m_speedupKeys.insert(key);
        const QByteArray line = (QStringLiteral("Possible speedup found! ") + key).toLocal8Bit();
        std::fputs(line.constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    // Counted before the skip below, so an election dropped for an unknown desired course still
    // adds to the electiveCount of the subject's courses.
    const int subjectIndex = m_subjectIndex.value(key, -1);
    if (subjectIndex >= 0)
        ++m_electionCounts[subjectIndex];

    if (skipped)
        return;
    if (subjectIndex < 0)
        reportError(m_log, m_error,
                    DatabaseTools::tr("Critical problem. Unkown subject %1.").arg(key));

    election.allowedCourses = allowed;
    const int second = appendWithTwin(election, m_twoLineSubjects.contains(key));
    if (second < 0)
        return;
    activity& half = m_activities[second];
    // The copy carries the first half's courses and desire, which are indices of first halves;
    // both are replaced by those of the second halves.
    half.allowedCourses = m_secondHalves.values(key);
    half.desiredCourse = -1;
    const QList<int> found = desire.isEmpty()
                                 ? QList<int>()
                                 : desiredCourses(m_secondByName, m_secondHalves, key, desire);
    if (!found.isEmpty())
        applyFoundDesire(half, half.allowedCourses, found, forcesDesire(key, tag));
}

// The found list must not be empty; both callers check this. Of several matches the first is the
// highest index: with conflicts allowed, found 7 and 3 make 7 the desired course, and an unforced
// desire leaves the allowed list unchanged. Without conflicts both 7 and 3 stay allowed.
void ActivityLoader::applyFoundDesire(activity& record, QList<int>& allowed,
                                      const QList<int>& found, bool forced) const
{
    // With course conflicts allowed the desire is a wish, binding only when
    // forced; without them it is binding.
    if (m_courseConflictSum > 0) {
        record.desiredCourse = found.first();
        if (forced)
            allowed = {record.desiredCourse};
    } else {
        allowed = found;
    }
}

void ActivityLoader::complete()
{
    const int size = m_activities.size();
    for (int s = 0; s < m_subjects.size(); ++s) {
        const QString& key = m_subjects.at(s);
        // Both halves get the same count, since an election of a two-line subject takes one of
        // each.
        for (int course : m_firstHalves.values(key) + m_secondHalves.values(key)) {
            if (course < size)
                m_activities[course].electiveCount = m_electionCounts.at(s);
        }
    }
    // An election with one possible course inherits its stored fixed line. Lines that courses
    // receive from same-line mates come later and are passed on by GenerationData.
    for (activity& election : m_activities) {
        if (election.isCourse || election.allowedCourses.size() != 1)
            continue;
        const int course = election.allowedCourses.first();
        if (m_activities.at(course).fixedLine >= 0)
            election.fixedLine = m_activities.at(course).fixedLine;
    }
}

} // namespace

QList<activity> DatabaseTools::loadActivities(const int& datasetId, const QStringList& hoursList,
                                              const QStringList& students,
                                              const QStringList& subjects,
                                              const QStringList& teachers, const QStringList& rooms,
                                              int maxSameSubjectsPerLine, int maxLines,
                                              bool careTeachers, bool careRooms, bool careDesired,
                                              QString* log, bool* error)
{
    // There are two early ends: without courses the result is empty, and after disagreeing reads
    // it holds the courses alone, with their election counts still at -1. Only a full load reaches
    // checkActivities, the one place where maxLines is used.
    ActivityLoader loader(datasetId, hoursList, students, subjects, teachers, rooms,
                          maxSameSubjectsPerLine, careTeachers, careRooms, careDesired, log, error);
    loader.readHoursLimits();
    loader.readSubjectFlags();
    if (!loader.coursesPresent())
        return {};
    loader.numberCourses();
    loader.buildCourseActivities();
    if (!loader.courseReadsAgree())
        return loader.result();
    loader.checkElectionsPresent();
    loader.readForcingTags();
    loader.buildStudentActivities();
    loader.complete();
    const QList<activity> activities = loader.result();
    checkActivities(activities, students, teachers, rooms, maxLines, careDesired, log, error);
    return activities;
}
