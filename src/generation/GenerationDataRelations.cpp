/*
 * Turns dataset tables into index lists that relate activities and students: the student
 * activities electing each course, the courses sharing a line with each course, and the students
 * kept apart from each student. The loaders work on lists that are already loaded, and their
 * results are addressed by position in those lists. The course activities must therefore come
 * first in the activity list, in the order in which the courses table is read. A missing name or a
 * clash is logged and sets the error flag while loading continues, so returned lists mean little
 * until the caller has looked at the flag.
 */
#include "generation/GenerationData.h"

#include "generation/GenerationSql.h"
#include "store/DatabaseTools.h"

#include <QDebug>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

using namespace GenerationSql;

namespace {

bool lessThanInt(int first, int second)
{
    return first < second;
}

// Only reports: the caller keeps using the row, because dropping it would shift the positions of
// all later courses.
void reportEmptyCourseSubject(const QString& subject, QString* log, bool* error)
{
    if (subject.isEmpty())
        reportError(log, error,
                    DatabaseTools::tr("Missing subject in table 'courses' of the database."));
}

// The positions of the subject and hours columns of a query's result.
struct SubjectColumns {
    // Build this after the query has been executed, since the positions come from the result's
    // record. After a failed query both are -1, which does no harm because the row loop then never
    // starts.
    explicit SubjectColumns(const QSqlQuery& query)
        : subject(columnIndex(query, "subject")), hours(columnIndex(query, "hours"))
    {
    }
    const int subject;
    const int hours;
};

// Collects the subject keys whose subject row has allocateTwoLines set. The key joins subject and
// hours, so one subject can take two lines in one hours group and a single line in another. A key
// in this set makes loadCourseElectives write two entries for each course of that subject.
QSet<QString> twoLineKeys(int datasetId, const QStringList& hoursList, QString* log, bool* error)
{
    QSet<QString> keys;
    QSqlQuery query;
    execReported(query,
                 QStringLiteral("SELECT subject, hours, allocateTwoLines FROM %1; ")
                     .arg(table(datasetId, "subjects")),
                 log, error);
    const SubjectColumns columns(query);
    const int allocateTwoLines = columnIndex(query, "allocateTwoLines");
    while (query.next()) {
        if (!inHours(query, columns.hours, hoursList))
            continue;
        const QString subject = textAt(query, columns.subject);
        if (subject.isEmpty())
            reportError(log, error,
                        DatabaseTools::tr("Missing subject in table 'subjects' of the database."));
        if (query.value(allocateTwoLines).toBool())
            keys.insert(subjectKey(subject, textAt(query, columns.hours)));
    }
    return keys;
}

// A separate pass over the courses that changes nothing and only reports empty subjects and empty
// course names. A row lacking both gives two messages. It runs before the elections are read, so
// its messages precede theirs in the log.
void checkCourseRows(int datasetId, const QStringList& hoursList, QString* log, bool* error)
{
    QSqlQuery query;
    execReported(
        query,
        QStringLiteral("SELECT subject, course, hours FROM %1; ").arg(table(datasetId, "courses")),
        log, error);
    const SubjectColumns columns(query);
    const int course = columnIndex(query, "course");
    while (query.next()) {
        if (!inHours(query, columns.hours, hoursList))
            continue;
        reportEmptyCourseSubject(textAt(query, columns.subject), log, error);
        if (textAt(query, course).isEmpty())
            reportError(log, error,
                        DatabaseTools::tr("Missing course in table 'courses' of the database."));
    }
}

// The first and the second halves of the student activities per subject
// key. An election becomes student activities only when the activity loader
// did not skip it; its index is taken from the loaded list, so the numbers
// are those of the list whatever the loader skipped.
struct ElectionHalves {
    // Indices into the activity list, under the same key that a course row produces, so courses
    // find their electing students by a plain lookup.
    QHash<QString, QList<int>> first;
    // Holds the twins of the entries in first. An election without a twin adds nothing here, so
    // the two lists of a key can differ in length.
    QHash<QString, QList<int>> second;
};

ElectionHalves electionHalves(int datasetId, const QStringList& hoursList,
                              const QList<activity>& activities, QString* log, bool* error)
{
    QHash<int, int> indexOfElection;
    // Going backwards lets the lowest index overwrite the higher ones. If election 12 sits at
    // indices 40 and 41, 41 is stored first and then replaced by 40; the second half is reached
    // later through the twin of activity 40.
    for (int i = activities.size() - 1; i >= 0; --i) {
        if (!activities.at(i).isCourse)
            indexOfElection.insert(activities.at(i).id, i); // the first half wins
    }
    ElectionHalves halves;
    QSqlQuery query;
    execReported(
        query,
        QStringLiteral("SELECT id, subject, hours FROM %1; ").arg(table(datasetId, "elections")),
        log, error);
    const SubjectColumns columns(query);
    const int id = columnIndex(query, "id");
    while (query.next()) {
        if (!inHours(query, columns.hours, hoursList))
            continue;
        const QString subject = textAt(query, columns.subject);
        if (subject.isEmpty())
            reportError(log, error,
                        DatabaseTools::tr("Missing subject in table 'elections' of the database."));
        // Elections are matched by id and not by row position, because a skipped election would
        // otherwise shift every index after it.
        const auto found = indexOfElection.constFind(query.value(id).toInt());
        if (found == indexOfElection.constEnd())
            continue;
        const QString key = subjectKey(subject, textAt(query, columns.hours));
        halves.first[key].append(found.value());
        // The twin is itself an index into the activity list, negative when the election has no
        // second half.
        const int twin = activities.at(found.value()).twin;
        if (twin >= 0)
            halves.second[key].append(twin);
    }
    return halves;
}

QList<int> sorted(QList<int> list)
{
    std::sort(list.begin(), list.end(), lessThanInt);
    return list;
}

} // namespace

// The result has one entry per course activity, in activity order. With course A on two lines
// followed by course B on one, the entries are A's first halves, A's second halves, then B's,
// matching activities 0, 1 and 2. This holds only while the courses are read here in the same
// order as when the activity list was built, since neither ids nor names are compared.
QList<QList<int>> DatabaseTools::loadCourseElectives(const int& datasetId,
                                                     const QStringList& hoursList,
                                                     const QList<activity>& activities,
                                                     QString* log, bool* error)
{
    const QSet<QString> twoLines = twoLineKeys(datasetId, hoursList, log, error);
    checkCourseRows(datasetId, hoursList, log, error);
    const ElectionHalves halves = electionHalves(datasetId, hoursList, activities, log, error);

    QList<QList<int>> electives;
    QSqlQuery query;
    execReported(query,
                 QStringLiteral("SELECT subject, hours FROM %1; ").arg(table(datasetId, "courses")),
                 log, error);
    const SubjectColumns columns(query);
    while (query.next()) {
        if (!inHours(query, columns.hours, hoursList))
            continue;
        const QString subject = textAt(query, columns.subject);
        reportEmptyCourseSubject(subject, log, error);
        const QString key = subjectKey(subject, textAt(query, columns.hours));
        // A subject that nobody elected yields an empty list, which is still appended so that the
        // following courses keep their positions. Sorting makes the order independent of how the
        // elections table was read.
        electives.append(sorted(halves.first.value(key)));
        // The second entry has to follow its first half directly, because the two halves of a
        // course are neighbours in the activity list.
        if (twoLines.contains(key))
            electives.append(sorted(halves.second.value(key)));
    }
    // One entry per course activity, also when the courses could not be
    // read alike every time.
    int courseCount = 0;
    for (const activity& item : activities)
        courseCount += item.isCourse ? 1 : 0;
    // Cuts surplus entries or pads with empty lists. If 3 entries were built for 5 course
    // activities, entries 3 and 4 become empty, so indexing by course activity stays within range.
    electives.resize(courseCount);
    return electives;
}

namespace {

// The course activities of every same-line group, in the order read, by
// ascending group value so that the messages come in a stable order.
QMap<int, QList<int>> sameLineGroups(int datasetId, const QStringList& hoursList,
                                     const QHash<int, int>& indexOfCourse)
{
    // Maps the sameStartingTime value to activity indices. It stays empty when the query fails,
    // and then no course gets a mate.
    QMap<int, QList<int>> groups;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, hours, sameStartingTime FROM %1; ")
                        .arg(table(datasetId, "courses"))))
        return groups;
    const int id = columnIndex(query, "id");
    const int hours = columnIndex(query, "hours");
    const int sameStartingTime = columnIndex(query, "sameStartingTime");
    while (query.next()) {
        if (!inHours(query, hours, hoursList))
            continue;
        const int group = query.value(sameStartingTime).toInt();
        // A negative value means that the course belongs to no same-line group.
        if (group < 0)
            continue;
        const auto found = indexOfCourse.constFind(query.value(id).toInt());
        if (found == indexOfCourse.constEnd() || group == 0)
            qDebug() << "IS THIS A BUG???";
        // A course id absent from the activity list has no index to store, so the row adds nothing
        // to its group.
        if (found != indexOfCourse.constEnd())
            groups[group].append(found.value());
    }
    return groups;
}

// Looks for a teacher or room that would be needed twice at once. The member pointer selects which
// of the two is compared, and names must be the list which that member indexes. An empty list
// means the resource is not considered. Position i stands for the same course in both mates and
// activities.
void checkMateNames(const QList<activity>& activities, const QList<QList<int>>& mates,
                    const QStringList& names, int activity::*member, const char* message,
                    QString* log, bool* error)
{
    if (names.isEmpty())
        return;
    for (int i = 0; i < mates.size(); ++i) {
        // Starts afresh for each course and begins with the course's own teacher or room, so both
        // a clash with a mate and a clash between two mates are found. If courses 0 and 1 are
        // mates and both have teacher 4, the clash is reported once from course 0 and once from
        // course 1.
        QSet<int> seen;
        if (activities.at(i).*member >= 0)
            seen.insert(activities.at(i).*member);
        for (int mate : mates.at(i)) {
            const int index = activities.at(mate).*member;
            // A negative index means that no teacher or room is assigned, and any number of such
            // courses may share a line.
            if (index < 0)
                continue;
            if (seen.contains(index))
                reportError(log, error, DatabaseTools::tr(message).arg(names.value(index)));
            else
                seen.insert(index);
        }
    }
}

// Finds students whose only possible courses would fall into the same line. A student with a
// choice of courses is left out, since the placement can still avoid the clash.
void checkMateStudents(const QList<activity>& activities, const QList<QList<int>>& mates,
                       const QStringList& students, QString* log, bool* error)
{
    if (students.isEmpty())
        return;
    // The students who can only take a course, per course, in index order.
    QList<QList<int>> bound(mates.size());
    for (const activity& item : activities) {
        // Keeps student activities with exactly one allowed course. An empty list and a list of
        // two or more both bind the student to nothing.
        if (item.isCourse || item.allowedCourses.size() != 1 || item.student < 0)
            continue;
        const int course = item.allowedCourses.first();
        // The course index addresses bound, so anything outside the course activities is dropped
        // before it is used.
        if (course >= 0 && course < bound.size())
            bound[course].append(item.student);
    }
    for (int i = 0; i < mates.size(); ++i) {
        QSet<int> seen;
        // The first pass covers the course alone: the same student bound to it twice points to a
        // doubled subject and not to a line clash, hence the different message. The set is kept
        // for the pass over the mates below.
        for (int student : bound.at(i)) {
            if (seen.contains(student))
                reportError(log, error,
                            DatabaseTools::tr(
                                "There is a critical error in your dataset. Maybe because you "
                                "have got two times the same subject in your dataset? Generating "
                                "might fail. Please fix this problem."));
            else
                seen.insert(student);
        }
        // If student 7 can only take course 2 for one election and only course 5 for another, and
        // the two are mates, 7 is in the set from course 2 and is reported when course 5 is
        // visited. The same clash appears again when course 5 is the starting point.
        for (int mate : mates.at(i)) {
            for (int student : bound.at(mate)) {
                if (seen.contains(student))
                    reportError(
                        log, error,
                        DatabaseTools::tr("Impossible. Student %1 is 2 times in the same line.")
                            .arg(students.value(student)));
                else
                    seen.insert(student);
            }
        }
    }
}

} // namespace

// Gives, for each course activity, the course activities that must lie in the same line. The
// relation is symmetric and a course is never its own mate. Mates are addressed by activity index
// although the list only has courseCount entries, which requires all course activities to precede
// the student activities.
QList<QList<int>>
DatabaseTools::loadSameLineMates(const int& datasetId, const QStringList& hoursList,
                                 const QStringList& students, const QStringList& teachers,
                                 const QStringList& rooms, QList<activity> activities, QString* log,
                                 bool* error)
{
    // Both halves carry the same course id, so the later insert replaces the earlier one. The
    // pairing below relies on this when it steps back by one to reach the first half.
    QHash<int, int> indexOfCourse; // the second half of a two-line course wins
    int courseCount = 0;
    for (int i = 0; i < activities.size(); ++i) {
        if (!activities.at(i).isCourse)
            continue;
        indexOfCourse.insert(activities.at(i).id, i);
        ++courseCount;
    }

    QList<QList<int>> mates(courseCount);
    const QMap<int, QList<int>> groups = sameLineGroups(datasetId, hoursList, indexOfCourse);
    for (const QList<int>& group : groups) {
        // A lone course has nothing to be aligned with. This is only a notice, so the error flag
        // stays untouched and the run can go on.
        if (group.size() == 1) {
            report(log, DatabaseTools::tr(
                            "Course ID %1 has a same line constraint but no mate. This will have "
                            "no effect.")
                            .arg(activities.at(group.first()).id));
            continue;
        }
        // Pairs every member with every other one. Walking backwards puts the mates in reverse
        // reading order: for a group read as 1, 3, 5 the mates of 1 are 5, 3.
        for (auto a = group.crbegin(); a != group.crend(); ++a) {
            for (auto b = group.crbegin(); b != group.crend(); ++b) {
                if (*a == *b)
                    continue;
                mates[*a].append(*b);
                // Two two-line courses are aligned in both lines. With halves 0/1 and 2/3 the
                // group holds 1 and 3, so 1 and 3 become mates and, one step back, 0 and 2 as
                // well. When only one of the courses has a twin, just its second half gets the
                // mate.
                if (activities.at(*a).twin >= 0 && activities.at(*b).twin >= 0)
                    mates[*a - 1].append(*b - 1);
            }
        }
    }

    // The checks need the complete mates lists, so they follow after all groups have been entered.
    checkMateNames(
        activities, mates, teachers, &activity::teacher,
        QT_TRANSLATE_NOOP("DatabaseTools", "Impossible. Teacher %1 is 2 times in the same line."),
        log, error);
    checkMateNames(
        activities, mates, rooms, &activity::room,
        QT_TRANSLATE_NOOP("DatabaseTools", "Impossible. Room %1 is 2 times in the same line."), log,
        error);
    checkMateStudents(activities, mates, students, log, error);
    return mates;
}

// Returns, per student index, the indices of the students named with them in a pair. The entries
// of students must be student keys as keyOf builds them, because the rows are matched by that
// text.
QList<QList<int>> DatabaseTools::loadStudentsNotTogether(const int& datasetId,
                                                         const QStringList& students, QString* log,
                                                         bool* error)
{
    QList<QList<int>> notTogether(students.size());
    const QHash<QString, int> indices = indexOf(students);
    QSqlQuery query;
    execReported(query,
                 QStringLiteral("SELECT lastName1, firstName1, birthday1, lastName2, firstName2, "
                                "birthday2 FROM %1 ; ")
                     .arg(table(datasetId, "students_not_together")),
                 log, error);
    const StudentKeyColumns firstColumns(query, "lastName1", "firstName1", "birthday1");
    const StudentKeyColumns secondColumns(query, "lastName2", "firstName2", "birthday2");
    while (query.next()) {
        // -1 marks a student who is not in the list. A pair with such a student cannot matter here
        // and is passed over without a message.
        const int first = indices.value(firstColumns.keyOf(query), -1);
        const int second = indices.value(secondColumns.keyOf(query), -1);
        if (first < 0 || second < 0)
            continue;
        // Entered in both directions, so a reader needs to look at one student's list only. The
        // pair 2 and 5 puts 5 into list 2 and 2 into list 5.
        notTogether[first].append(second);
        notTogether[second].append(first);
    }
    return notTogether;
}
