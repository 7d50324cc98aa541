/*
 * Searches a loaded activity list for reasons why it can't be placed and writes them to a log. The
 * list mixes courses with students' elections, and an activity refers to its courses, teacher,
 * room and student by position in the matching list. checkActivities runs the checks in a row
 * without stopping at a failure, so one log can name several problems. The checks read the list
 * and leave it unchanged.
 */
#include "generation/ActivityChecks.h"

#include "generation/GenerationSql.h"
#include "store/DatabaseTools.h"

#include <QDebug>
#include <QSet>

using namespace GenerationSql;

namespace {

// Course capacity: when desired courses are not cared about, every election
// may take every course of its subject, so the courses together must hold
// all students who elected it.
void checkCapacity(const QList<activity>& activities, QString* log, bool* error)
{
    // Courses already named in a message. An election whose first allowed course is among them is
    // passed over, so students with the same choice of courses don't repeat the message.
    QSet<int> reported;
    for (const activity& election : activities) {
        if (election.isCourse)
            continue;
        // Summed in 64 bits, so that several very large limits can't overflow an int.
        qint64 sum = 0;
        QStringList terms;
        int electing = 0;
        // The entries are used as positions in activities without a range check, so they must be
        // valid before this runs. The count of electing students is taken from the last course
        // read, which supposes that all courses of the subject carry the same one.
        for (int course : election.allowedCourses) {
            if (reported.contains(course))
                break;
            sum += activities.at(course).maxStudents;
            terms << QString::number(activities.at(course).maxStudents);
            electing = activities.at(course).electiveCount;
        }
        if (terms.isEmpty()) {
            qDebug() << "BUG?!?!?!?!?!?!";
            qDebug() << election.id;
            continue;
        }
        // Equality is enough. Courses for 20 and 15 students hold 35: with 35 electing they pass,
        // with 40 the message ends in 35 = 20 + 15.
        if (sum >= electing)
            continue;
        QString ids;
        for (int course : election.allowedCourses)
            ids += QString::number(activities.at(course).id) + QLatin1Char(' ');
        reportError(log, error,
                    DatabaseTools::tr(
                        "Impossible. Courses with IDs %1 are selcted by %2 students, but it is "
                        "limited to max %3 = %4.")
                        .arg(ids, QString::number(electing), QString::number(sum),
                             terms.join(QStringLiteral(" + "))));
        for (int course : election.allowedCourses)
            reported.insert(course);
    }
}

// A fixed line must be one of the lines a course can take: below its own
// hours value's lines and below the lines of the group being loaded.
void checkFixedLines(const QList<activity>& activities, int maxLines, QString* log, bool* error)
{
    for (const activity& course : activities) {
        if (!course.isCourse || course.fixedLine < 0)
            continue;
        if (course.fixedLine < qMin(course.availableLines, maxLines))
            continue;
        reportError(log, error,
                    DatabaseTools::tr(
                        "Impossible. Course with ID %1 can't be fixed in line %2 because there "
                        "are only max %3 lines allowed.")
                        .arg(QString::number(course.id), QString::number(course.fixedLine + 1),
                             QString::number(maxLines)));
    }
}

// Counts how often each name is used, for whichever index field member points to; names must be in
// the order those indexes refer to. The message arrives as untranslated source text, marked by
// QT_TRANSLATE_NOOP, and is translated here.
void checkCounts(const QList<activity>& activities, const QStringList& names, int activity::*member,
                 const char* message, int maxLines, QString* log, bool* error)
{
    if (names.isEmpty())
        return;
    QList<int> counts(names.size(), 0);
    for (const activity& item : activities) {
        const int index = item.*member;
        // Activities without a teacher, room or student hold -1 in that field and are not counted.
        if (index >= 0 && index < counts.size())
            ++counts[index];
    }
    for (int i = 0; i < names.size(); ++i) {
        // An entry can stand only once in a line, so 12 uses fit in 12 lines and 13 don't. The
        // three texts go into one arg call, which keeps a name containing %2 from being filled in
        // as a placeholder.
        if (counts.at(i) > maxLines)
            reportError(log, error,
                        DatabaseTools::tr(message).arg(names.at(i), QString::number(counts.at(i)),
                                                       QString::number(maxLines)));
    }
}

// The invariants of the list itself; these texts stay untranslated.
void checkConsistency(const QList<activity>& activities, QString* log, bool* error)
{
    // Failing doesn't end the check, so one run can log several codes.
    const auto fail = [&](int code) {
        *log += QStringLiteral("Critical error. Code %1. Please contact the author.\n\n").arg(code);
        *error = true;
    };
    for (int i = 0; i < activities.size(); ++i) {
        const activity& item = activities.at(i);
        // A course has no student and allows exactly one course, itself, by its own position. Code
        // that moves entries in the list must update these positions too.
        if (item.isCourse) {
            if (item.student != -1)
                fail(1);
            if (item.allowedCourses.size() != 1) {
                fail(2);
            } else if (item.allowedCourses.first() != i) {
                fail(3);
                *log += DatabaseTools::tr("%1 - %2").arg(
                    QString::number(item.allowedCourses.first()), QString::number(i));
            }
        } else {
            // An election has no teacher or room of its own, but at least one course to choose
            // from.
            if (item.teacher != -1)
                fail(4);
            if (item.allowedCourses.isEmpty())
                fail(5);
            if (item.room != -1)
                fail(6);
        }
    }
    for (const activity& item : activities) {
        // A desired course is optional, with -1 for none, but it must be one of the allowed
        // courses.
        if (item.desiredCourse != -1 && !item.allowedCourses.contains(item.desiredCourse))
            fail(7);
    }
}

} // namespace

void checkActivities(const QList<activity>& activities, const QStringList& students,
                     const QStringList& teachers, const QStringList& rooms, int maxLines,
                     bool careDesired, QString* log, bool* error)
{
    // When desired courses count, the students are not free to spread over all courses, so the
    // plain sum of places is not tested.
    if (!careDesired)
        checkCapacity(activities, log, error);
    checkFixedLines(activities, maxLines, log, error);

    // The name lists go in as teachers, rooms, students, unlike this function's own order. They
    // share one type, so the compiler would not notice a mix-up.
    reportTwiceFixed(activities, teachers, rooms, students, log, error);

    checkCounts(
        activities, teachers, &activity::teacher,
        QT_TRANSLATE_NOOP(
            "DatabaseTools",
            "Impossible. Teacher %1 is %2 times in the dataset, but there are only %3 lines."),
        maxLines, log, error);
    checkCounts(activities, rooms, &activity::room,
                QT_TRANSLATE_NOOP(
                    "DatabaseTools",
                    "Impossible. Room %1 is %2 times in the dataset, but there are only %3 lines."),
                maxLines, log, error);
    checkCounts(
        activities, students, &activity::student,
        QT_TRANSLATE_NOOP(
            "DatabaseTools",
            "Impossible. Student %1 is %2 times in the dataset, but there are only %3 lines."),
        maxLines, log, error);

    checkConsistency(activities, log, error);
}
