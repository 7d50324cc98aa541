/*
 * Checks the placement held in the global generatorState against rules read from the tables of one
 * dataset. The constructor reads the rows once; run then marks the second halves of two-line
 * activities and goes through courses, elections, students, sizes and line limits, with each check
 * appending its texts to one shared list. Activities are indexed with the courses first, from 0 to
 * nCourses - 1, and the elections after them. The marking has to come first because the course and
 * election checks read it.
 */
#include "support/BlockingVerifier.h"

#include "generation/GeneratorState.h"

#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The defaults also stand in for a course whose id has no row, because courseOf then returns a
// default-constructed value: a maxSize of -1 means no upper limit, and a fixedLine of 0 means no
// fixed line.
struct CourseRowData {
    QString subject, name, teacher, room;
    int hours = 0, minSize = 0, maxSize = -1, sameStartingTime = -1, fixedLine = 0, fixedLine2 = 0;
};

struct ElectionRowData {
    QString student, subject, tag, desire;
    int hours = 0;
};

// The defaults apply to a subject and hours pair without a row: no limit of its own per line, a
// single line, and desires not forced.
struct SubjectRowData {
    int maxPerLine = 0;
    bool twoLines = false;
    bool forceDesires = false;
};

QString table(int id, const char* suffix)
{
    return QStringLiteral("table_%1_%2").arg(id).arg(QLatin1String(suffix));
}

// The hours are part of the key, so one subject taught with 4 and with 2 hours has two separate
// sets of rules, for example Maths|4 and Maths|2.
QString subjectKey(const QString& subject, int hours)
{
    return subject + QLatin1Char('|') + QString::number(hours);
}

// Keeps only a reference to the options, so they must outlive the object. The rows are read at
// construction and not refreshed, while the placement is read live from generatorState.
class Verifier {
public:
    explicit Verifier(const VerifierOptions& options) : o(options) { readRows(); }

    QStringList run()
    {
        classifyActivities();
        checkCourses();
        checkElections();
        checkStudents();
        checkSizes();
        checkLineLimits();
        return problems;
    }

private:
    const VerifierOptions& o;
    const GeneratorState& g = generatorState;
    QMap<int, CourseRowData> courses;
    QMap<int, ElectionRowData> elections;
    QMap<QString, SubjectRowData> subjects;
    QSet<QString> forcingTags;
    QList<QPair<QString, QString>> notTogether;
    QSet<int> groupHours;
    // The three limits come from the group's own hours row, whereas courseConflictSum adds up the
    // rows of all hours placed into the group. Without an own row maxLines stays 0, and then no
    // line counts as regular.
    int maxLines = 0, maxSubjectConflicts = 0, maxCourseConflicts = 0, courseConflictSum = 0;
    // Entry 0 belongs to the column line1. The list stays empty when the group has no row, and
    // then no line has a course cap.
    QList<int> maxCoursesPerLine;
    QStringList problems;
    // Per activity: the second half of a two-line course or election.
    QList<bool> secondHalf;

    void problem(const QString& text) { problems.append(text); }

    void readRows()
    {
        QSqlQuery q;
        q.exec(QStringLiteral("SELECT hours, placeInto, maxLines, maxSubjectConflicts, "
                              "maxCourseConflicts FROM ") +
               table(o.datasetId, "hours"));
        while (q.next()) {
            // Several hours values can share one group. With group 4, rows for 4 and 3 hours whose
            // placeInto is 4 both add to courseConflictSum, but only the row for 4 hours sets the
            // limits.
            if (q.value(1).toString() != o.group)
                continue;
            groupHours.insert(q.value(0).toInt());
            courseConflictSum += q.value(4).toInt();
            if (q.value(0).toString() == o.group) {
                maxLines = q.value(2).toInt();
                maxSubjectConflicts = q.value(3).toInt();
                maxCourseConflicts = q.value(4).toInt();
            }
        }
        q.exec(QStringLiteral("SELECT id, subject, course, teacher, room, hours, "
                              "minStudentsInternal, maxStudentsInternal, sameStartingTime, "
                              "fixedLine, fixedLine2 FROM ") +
               table(o.datasetId, "courses"));
        while (q.next()) {
            courses[q.value(0).toInt()] = {q.value(1).toString(), q.value(2).toString(),
                                           q.value(3).toString(), q.value(4).toString(),
                                           q.value(5).toInt(),    q.value(6).toInt(),
                                           q.value(7).toInt(),    q.value(8).toInt(),
                                           q.value(9).toInt(),    q.value(10).toInt()};
        }
        q.exec(QStringLiteral("SELECT id, lastName, firstName, birthday, subject, hours, tag, "
                              "desire FROM ") +
               table(o.datasetId, "elections"));
        while (q.next()) {
            // The student key joins last name, first name and birthday with underscores. The pairs
            // in notTogether are built the same way, and the two must stay identical for
            // checkStudents to match them.
            elections[q.value(0).toInt()] = {q.value(1).toString() + "_" + q.value(2).toString() +
                                                 "_" + q.value(3).toString(),
                                             q.value(4).toString(), q.value(6).toString(),
                                             q.value(7).toString(), q.value(5).toInt()};
        }
        q.exec(QStringLiteral("SELECT subject, hours, maxPerLine, allocateTwoLines, forceDesires "
                              "FROM ") +
               table(o.datasetId, "subjects"));
        while (q.next())
            subjects[subjectKey(q.value(0).toString(), q.value(1).toInt())] = {
                q.value(2).toInt(), q.value(3).toBool(), q.value(4).toBool()};
        q.exec(QStringLiteral("SELECT tag FROM ") + table(o.datasetId, "tags") +
               QStringLiteral(" WHERE forceDesires = 1"));
        while (q.next())
            forcingTags.insert(q.value(0).toString());
        q.exec(QStringLiteral("SELECT lastName1, firstName1, birthday1, lastName2, firstName2, "
                              "birthday2 FROM ") +
               table(o.datasetId, "students_not_together"));
        while (q.next())
            notTogether.append(
                {q.value(0).toString() + "_" + q.value(1).toString() + "_" + q.value(2).toString(),
                 q.value(3).toString() + "_" + q.value(4).toString() + "_" +
                     q.value(5).toString()});
        q.prepare(QStringLiteral("SELECT * FROM ") +
                  table(o.datasetId, "hours_max_courses_per_line") +
                  QStringLiteral(" WHERE hours = ?"));
        q.addBindValue(o.group.toInt());
        q.exec();
        if (q.next()) {
            for (int line = 1; line <= GeneratorLimits::lines; ++line)
                maxCoursesPerLine.append(q.value(QStringLiteral("line%1").arg(line)).toInt());
        }
    }

    bool isTwoLine(const QString& subject, int hours) const
    {
        return subjects.value(subjectKey(subject, hours)).twoLines;
    }

    // Neighbours of the same kind and id form a pair, and the later one is the second half.
    // Comparing the kind keeps the last course and the first election apart when their ids happen
    // to be equal. The test on the previous mark ends a pair after two: three neighbours with id 5
    // become first, second, first.
    void classifyActivities()
    {
        const int n = g.model.size();
        secondHalf = QList<bool>(n, false);
        for (int a = 1; a < n; ++a) {
            const int id = g.model.activities.at(a).id;
            const bool isCourse = g.model.activities.at(a).isCourse;
            const int previous = a - 1;
            if (g.model.activities.at(previous).isCourse == isCourse &&
                g.model.activities.at(previous).id == id && !secondHalf[previous])
                secondHalf[a] = true;
        }
    }

    int line(int a) const { return g.activityLine[a]; }
    bool regular(int a) const { return line(a) >= 0 && line(a) < maxLines; }
    CourseRowData courseOf(int a) const { return courses.value(g.model.activities.at(a).id); }

    void checkCourses()
    {
        QMap<QString, int> teacherSeen, roomSeen;
        QMap<int, int> sameStartLine;
        for (int c = 0; c < g.nCourses; ++c) {
            const CourseRowData row = courseOf(c);
            const QString label =
                QStringLiteral("course %1 (%2)").arg(row.name, QString::number(c));
            if (!regular(c)) {
                // A partial run forgives only a course without a line; one placed beyond the
                // regular lines is reported in both modes. The checks below need a regular line,
                // hence the continue.
                if (!o.partial || line(c) >= 0)
                    problem(label + " is not in a regular line");
                continue;
            }
            const int fixed = secondHalf[c] ? row.fixedLine2 : row.fixedLine;
            if (fixed > 0 && line(c) != fixed - 1)
                problem(label + " left its fixed line");
            if (o.careTeachers && !row.teacher.isEmpty() &&
                teacherSeen.contains(row.teacher + "_" + QString::number(line(c))))
                problem(label + " shares its teacher in line " + QString::number(line(c)));
            teacherSeen[row.teacher + "_" + QString::number(line(c))] = c;
            if (o.careRooms && !row.room.isEmpty() &&
                roomSeen.contains(row.room + "_" + QString::number(line(c))))
                problem(label + " shares its room in line " + QString::number(line(c)));
            roomSeen[row.room + "_" + QString::number(line(c))] = c;
            if (row.sameStartingTime >= 1 && !isTwoLine(row.subject, row.hours)) {
                if (sameStartLine.contains(row.sameStartingTime) &&
                    sameStartLine[row.sameStartingTime] != line(c))
                    problem(label + " is not in the line of its same-line group");
                sameStartLine[row.sameStartingTime] = line(c);
            }
            // The index c - 1 is valid because a second half is never at position 0 and directly
            // follows its first half.
            if (secondHalf[c] && line(c) == line(c - 1))
                problem(label + " has both halves in one line");
        }
    }

    // A desire is binding if the subject with its hours forces it, if the election's tag forces
    // it, or if the group's hours rows together allow no course conflicts.
    bool desireBinds(const ElectionRowData& row) const
    {
        return subjects.value(subjectKey(row.subject, row.hours)).forceDesires ||
               forcingTags.contains(row.tag) || courseConflictSum <= 0;
    }

    void checkElections()
    {
        int extraLine = 0;
        int courseConflicts = 0;
        for (int a = g.nCourses; a < g.model.size(); ++a) {
            const ElectionRowData& row = elections[g.model.activities.at(a).id];
            const QString label = QStringLiteral("election %1 of %2 (%3)")
                                      .arg(row.subject, row.student, QString::number(a));
            if (line(a) < 0) {
                if (!o.partial)
                    problem(label + " is not placed");
                continue;
            }
            // An election here sits in the extra line. It counts towards the subject conflicts
            // and, if it had a desire and the group allows conflicts at all, towards the course
            // conflicts too.
            if (!regular(a)) {
                ++extraLine;
                if (o.careDesiredCourses && !row.desire.isEmpty() && courseConflictSum > 0)
                    ++courseConflicts;
                continue;
            }
            const int c = g.activityCourse[a];
            // The index must be checked before use, because the tests below look up the line, the
            // half and the row of course c.
            if (c < 0 || c >= g.nCourses) {
                problem(label + " has no course in a regular line");
                continue;
            }
            const CourseRowData course = courseOf(c);
            if (course.subject != row.subject || course.hours != row.hours)
                problem(label + " sits in a course of another subject");
            if (line(c) != line(a))
                problem(label + " is not in its course's line");
            if (secondHalf[a] != secondHalf[c])
                problem(label + " sits in the wrong half of a two-line course");
            // The halves are compared only if the first one has a regular line too. Both halves of
            // a course are separate activities with one id, so the ids are compared, not the
            // indexes: activities 3 and 4 can be the same course.
            if (secondHalf[a] && regular(a - 1)) {
                const int firstCourse = g.activityCourse[a - 1];
                if (g.model.activities.at(firstCourse).id != g.model.activities.at(c).id)
                    problem(label + " has its halves in different courses");
                if (line(a - 1) == line(a))
                    problem(label + " has both halves in one line");
            }
            if (o.careDesiredCourses && !row.desire.isEmpty() && course.name != row.desire) {
                if (desireBinds(row))
                    problem(label + " is not in its binding desired course");
                else
                    ++courseConflicts;
            }
        }
        // A negative limit is treated as 0. With a limit of 2, the third election in the extra
        // line causes one problem that names the total.
        if (extraLine > std::max(maxSubjectConflicts, 0))
            problem(QStringLiteral("%1 elections in the extra line").arg(extraLine));
        // The total is compared only for a positive limit. If the conflicts of the group add up to
        // zero or less, desireBinds has already turned each missed desire in a regular line into a
        // problem.
        if (maxCourseConflicts > 0 && courseConflicts > maxCourseConflicts)
            problem(QStringLiteral("%1 course conflicts").arg(courseConflicts));
    }

    void checkStudents()
    {
        QMap<QString, int> seen;
        QMap<QString, QSet<int>> coursesOf; // student -> course activities
        for (int a = g.nCourses; a < g.model.size(); ++a) {
            if (!regular(a))
                continue;
            const QString student = elections[g.model.activities.at(a).id].student;
            // Student and line form the key, so a second election of the same student in that line
            // is a clash whatever its subject.
            const QString key = student + "#" + QString::number(line(a));
            if (seen.contains(key))
                problem(student + " twice in line " + QString::number(line(a)));
            seen[key] = a;
            coursesOf[student].insert(g.activityCourse[a]);
        }
        for (const auto& [first, second] : notTogether) {
            // A student without placed elections yields an empty set, which intersects nothing.
            // Two-line courses appear as two activities, but a pair is still reported at most
            // once.
            if (coursesOf.value(first).intersects(coursesOf.value(second)))
                problem(first + " and " + second + " share a course");
        }
    }

    void checkSizes()
    {
        // Counts the elections afresh instead of relying on studentsInCourse, which is itself
        // under test. Course indexes out of range are left out here, since checkElections reports
        // them.
        QList<int> sizes(g.nCourses, 0);
        for (int a = g.nCourses; a < g.model.size(); ++a) {
            if (regular(a) && g.activityCourse[a] >= 0 && g.activityCourse[a] < g.nCourses)
                ++sizes[g.activityCourse[a]];
        }
        for (int c = 0; c < g.nCourses; ++c) {
            const CourseRowData row = courseOf(c);
            const QString label = QStringLiteral("course ") + row.name;
            if (g.studentsInCourse[c] != sizes[c])
                problem(label + QStringLiteral(" counts %1 students, %2 sit in it")
                                    .arg(g.studentsInCourse[c])
                                    .arg(sizes[c]));
            // A negative maxSize means no limit, while 0 allows no students at all.
            if (row.maxSize >= 0 && sizes[c] > row.maxSize)
                problem(
                    label +
                    QStringLiteral(" has %1 students, above %2").arg(sizes[c]).arg(row.maxSize));
            if (!o.partial && sizes[c] < row.minSize)
                problem(
                    label +
                    QStringLiteral(" has %1 students, below %2").arg(sizes[c]).arg(row.minSize));
        }
    }

    void checkLineLimits()
    {
        QMap<QString, int> subjectInLine;
        // The size is clamped because a list cannot have a negative length. Only regular courses
        // are counted, so their line is a valid index.
        QList<int> coursesInLine(std::max(maxLines, 0), 0);
        for (int c = 0; c < g.nCourses; ++c) {
            if (!regular(c))
                continue;
            ++coursesInLine[line(c)];
            const CourseRowData row = courseOf(c);
            // A two-line course has already counted towards the total of its line, but is exempt
            // from the limit per subject.
            if (isTwoLine(row.subject, row.hours))
                continue;
            const int own = subjects.value(subjectKey(row.subject, row.hours)).maxPerLine;
            // The subject's own limit wins over the general option, and 0 in both means unlimited.
            // The count rises before the comparison, so with a limit of 2 the third course and
            // each further one are reported.
            const int limit = own > 0 ? own : o.maxSameSubjectsPerLine;
            const QString key = subjectKey(row.subject, row.hours) + "#" + QString::number(line(c));
            if (limit > 0 && ++subjectInLine[key] > limit)
                problem(QStringLiteral("more than %1 courses of %2 in line %3")
                            .arg(QString::number(limit), row.subject, QString::number(line(c))));
        }
        // Stops at the shorter list, as there may be fewer regular lines than columns. A cap of 0
        // or less means the line is not limited.
        for (int l = 0; l < coursesInLine.size() && l < maxCoursesPerLine.size(); ++l) {
            if (maxCoursesPerLine[l] > 0 && coursesInLine[l] > maxCoursesPerLine[l])
                problem(QStringLiteral("%1 courses in line %2").arg(coursesInLine[l]).arg(l));
        }
    }
};

} // namespace

QStringList verifyBlocking(const VerifierOptions& options)
{
    // Builds a new Verifier per call, so changes to the rows or to the placement since the last
    // call are seen.
    return Verifier(options).run();
}
