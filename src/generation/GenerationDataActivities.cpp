#include "generation/GenerationData.h"

#include "generation/ActivityChecks.h"
#include "generation/GenerationSql.h"
#include "store/DatabaseTools.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cstdio>

using namespace GenerationSql;

namespace {

// Course activity indices stored under a text. A lookup yields the most
// recently stored index first, so the lists it gives are in descending index
// order; the order is kept explicitly and never taken from a hash.
class IndexMultiMap {
public:
    void insert(const QString& key, int index) { m_lists[key].append(index); }
    QList<int> values(const QString& key) const
    {
        QList<int> list = m_lists.value(key);
        std::reverse(list.begin(), list.end());
        return list;
    }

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
    int integer(const QSqlQuery& query, const char* column, const char* message);
    int fixedLine(const QSqlQuery& query, const char* column);
    int nameIndex(const QString& name, const QHash<QString, int>& indices, const char* message);
    void buildCourseActivity(const QSqlQuery& query);
    void buildStudentActivity(const QSqlQuery& query);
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
    int m_courseConflictSum = 0;
    QHash<QString, int> m_subjectLimits;
    QSet<QString> m_twoLineSubjects;
    QSet<QString> m_forcingSubjects;
    QSet<QString> m_forcingTags;
    IndexMultiMap m_firstHalves;
    IndexMultiMap m_secondHalves;
    IndexMultiMap m_firstByName;
    IndexMultiMap m_secondByName;
    QList<int> m_electionCounts;
    QSet<QString> m_speedupKeys;
    int m_numberedCourses = 0;
    QList<activity> m_activities;
};

QString ActivityLoader::statement(const char* columns, const char* suffix) const
{
    return QStringLiteral("SELECT %1 FROM %2; ")
        .arg(QString::fromLatin1(columns), table(m_datasetId, suffix));
}

int ActivityLoader::integer(const QSqlQuery& query, const char* column, const char* message)
{
    bool ok = false;
    const int value = query.value(QString::fromLatin1(column)).toInt(&ok);
    if (ok)
        return value;
    reportError(m_log, m_error, DatabaseTools::tr(message));
    return 0;
}

int ActivityLoader::fixedLine(const QSqlQuery& query, const char* column)
{
    // The store counts lines from 1 and keeps 0 for none; a negative value
    // is taken as none as well.
    const int line =
        integer(query, column,
                QT_TRANSLATE_NOOP("DatabaseTools",
                                  "Unknown fixed line in table 'courses' of the database."));
    return line > 0 ? line - 1 : -1;
}

int ActivityLoader::nameIndex(const QString& name, const QHash<QString, int>& indices,
                              const char* message)
{
    const auto found = indices.constFind(name);
    if (found != indices.constEnd())
        return found.value();
    reportError(m_log, m_error, DatabaseTools::tr(message));
    return -1;
}

void ActivityLoader::readHoursLimits()
{
    QSqlQuery query;
    execReported(query, statement("id, hours, maxLines, maxCourseConflicts", "hours"), m_log,
                 m_error);
    while (query.next()) {
        if (!inHours(query, m_hoursList))
            continue;
        m_hoursLimits.insert(query.value(QStringLiteral("hours")).toString(),
                             query.value(QStringLiteral("maxLines")).toInt());
        m_courseConflictSum += query.value(QStringLiteral("maxCourseConflicts")).toInt();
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
    while (query.next()) {
        if (!inHours(query, m_hoursList))
            continue;
        const QString subject = query.value(QStringLiteral("subject")).toString();
        if (subject.isEmpty())
            reportError(m_log, m_error,
                        DatabaseTools::tr("Missing subject in table 'subjects' of the database."));
        const QString key = subjectKey(subject, query.value(QStringLiteral("hours")).toString());
        const int maxPerLine = query.value(QStringLiteral("maxPerLine")).toInt();
        if (maxPerLine > 0)
            m_subjectLimits.insert(key, maxPerLine);
        if (query.value(QStringLiteral("allocateTwoLines")).toBool())
            m_twoLineSubjects.insert(key);
        if (query.value(QStringLiteral("forceDesires")).toBool())
            m_forcingSubjects.insert(key);
    }
}

bool ActivityLoader::coursesPresent()
{
    QSqlQuery query;
    if (query.exec(statement("id", "courses")) && query.next())
        return true;
    *m_log += DatabaseTools::tr("You must setup courses before generating.");
    *m_error = true;
    return false;
}

void ActivityLoader::numberCourses()
{
    QSqlQuery query;
    execReported(query, statement("id, subject, course, teacher, hours", "courses"), m_log,
                 m_error);
    while (query.next()) {
        if (!inHours(query, m_hoursList))
            continue;
        const QString subject = query.value(QStringLiteral("subject")).toString();
        const QString name = query.value(QStringLiteral("course")).toString();
        if (subject.isEmpty())
            reportError(m_log, m_error,
                        DatabaseTools::tr("Missing subject in table 'courses' of the database."));
        if (name.isEmpty())
            reportError(m_log, m_error,
                        DatabaseTools::tr("Missing course in table 'courses' of the database."));
        const QString key = subjectKey(subject, query.value(QStringLiteral("hours")).toString());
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

void ActivityLoader::buildCourseActivities()
{
    QSqlQuery query;
    execReported(query,
                 statement("id, subject, teacher, hours, room, minStudentsInternal, "
                           "maxStudentsInternal, fixedLine, fixedLine2",
                           "courses"),
                 m_log, m_error);
    while (query.next()) {
        if (inHours(query, m_hoursList))
            buildCourseActivity(query);
    }
}

void ActivityLoader::buildCourseActivity(const QSqlQuery& query)
{
    const int index = m_activities.size();
    activity course;
    course.isCourse = true;
    course.electiveCount = -1;
    course.student = -1;
    course.desiredCourse = -1;
    course.id = integer(
        query, "id",
        QT_TRANSLATE_NOOP("DatabaseTools", "Unknown id in table 'courses' of the database."));

    const QString subject = query.value(QStringLiteral("subject")).toString();
    const QString hours = query.value(QStringLiteral("hours")).toString();
    if (subject.isEmpty())
        reportError(m_log, m_error,
                    DatabaseTools::tr("Missing subject in table 'courses' of the database."));
    const QString key = subjectKey(subject, hours);

    const QString teacher = query.value(QStringLiteral("teacher")).toString();
    course.teacher = -1;
    if (m_careTeachers && !teacher.isEmpty())
        course.teacher =
            nameIndex(teacher, m_teacherIndex,
                      QT_TRANSLATE_NOOP("DatabaseTools",
                                        "Unknown teacher in table 'courses' of the database."));
    const QString room = query.value(QStringLiteral("room")).toString();
    course.room = -1;
    if (m_careRooms && !room.isEmpty())
        course.room = nameIndex(
            room, m_roomIndex,
            QT_TRANSLATE_NOOP("DatabaseTools", "Unknown room in table 'courses' of the database."));

    course.allowedCourses = {index};
    // -1 in the store means "not set": no lower and no upper limit.
    course.minStudents = qMax(0, query.value(QStringLiteral("minStudentsInternal")).toInt());
    const int maxStudents = query.value(QStringLiteral("maxStudentsInternal")).toInt();
    course.maxStudents = maxStudents < 0 ? unlimitedStudents : maxStudents;
    course.availableLines = m_hoursLimits.value(hours, 0);
    course.fixedLine = fixedLine(query, "fixedLine");
    course.sameSubjectCourses = without(m_firstHalves.values(key), index);

    const int limit = m_subjectLimits.value(key, m_maxSameSubjectsPerLine);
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
    activity& half = m_activities[second];
    half.allowedCourses = {second};
    half.fixedLine = fixedLine(query, "fixedLine2");
    half.sameSubjectCourses = without(m_secondHalves.values(key), second);
}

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
    for (activity& course : m_activities)
        course.sameSubjectCourses.removeIf([size](int index) { return index >= size; });
    return false;
}

void ActivityLoader::checkElectionsPresent()
{
    QSqlQuery query;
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

void ActivityLoader::buildStudentActivities()
{
    QSqlQuery query;
    execReported(
        query,
        statement("id, lastName, firstName, birthday, subject, hours, tag, desire", "elections"),
        m_log, m_error);
    while (query.next()) {
        if (inHours(query, m_hoursList))
            buildStudentActivity(query);
    }
}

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

void ActivityLoader::buildStudentActivity(const QSqlQuery& query)
{
    activity election;
    election.isCourse = false;
    election.id = integer(
        query, "id",
        QT_TRANSLATE_NOOP("DatabaseTools", "Unknown id in table 'elections' of the database."));

    const QString student = studentKey(query, "lastName", "firstName", "birthday");
    election.student = m_studentIndex.value(student, -1);
    if (election.student < 0)
        reportError(m_log, m_error,
                    DatabaseTools::tr("Unknown student %1 in table 'elections' of the database.")
                        .arg(student));

    const QString hours = query.value(QStringLiteral("hours")).toString();
    const QString key = subjectKey(query.value(QStringLiteral("subject")).toString(), hours);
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

    const QString desire =
        m_careDesired ? query.value(QStringLiteral("desire")).toString() : QString();
    const QString tag = m_careDesired ? query.value(QStringLiteral("tag")).toString() : QString();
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
            allowed.clear();
            skipped = true;
        } else {
            applyFoundDesire(election, allowed, found, forcesDesire(key, tag));
        }
    }

    if (allowed.size() == 1 && !m_speedupKeys.contains(key)) {
        m_speedupKeys.insert(key);
        const QByteArray line = (QStringLiteral("Possible speedup found! ") + key).toLocal8Bit();
        std::fputs(line.constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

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
    half.allowedCourses = m_secondHalves.values(key);
    half.desiredCourse = -1;
    const QList<int> found = desire.isEmpty()
                                 ? QList<int>()
                                 : desiredCourses(m_secondByName, m_secondHalves, key, desire);
    if (!found.isEmpty())
        applyFoundDesire(half, half.allowedCourses, found, forcesDesire(key, tag));
}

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
        for (int course : m_firstHalves.values(key) + m_secondHalves.values(key)) {
            if (course < size)
                m_activities[course].electiveCount = m_electionCounts.at(s);
        }
    }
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
