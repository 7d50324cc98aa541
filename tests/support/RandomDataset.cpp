/*
 * Plans courses in lines first, then elections that fit them, then draws the further constraints
 * from that plan and writes it all to a DatasetBuilder. Courses are referred to by their index in
 * one shared list, which elections, groups and limits read and update. The steps in build() must
 * keep their order: elections need the courses' lines, and the written sizes need the elections.
 */
#include "support/RandomDataset.h"

#include "support/DatasetBuilder.h"

#include <QMap>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

namespace {

struct PlannedCourse {
    QString subject;
    QString name;
    // Lines count from 0 while planning; write() adds 1 for the fixed lines.
    QList<int> lines; // one, or two for the two-line subject
    QString teacher;
    QString room;
    // The number of planned elections of this course, counted up in planElections().
    int size = 0;
    bool fixed = false;
    // -1 means no group; planted groups count from 1.
    int sameStartingTime = -1;
};

// Depends on the index alone, so separate groups and the not-together pairs name the same student:
// 7 gives "Last7", "First7", "2008-01-07".
StudentRow studentRow(int i)
{
    return {QStringLiteral("Last%1").arg(i), QStringLiteral("First%1").arg(i),
            QStringLiteral("2008-01-%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("m")};
}

// Good for one build(), since its lists are appended to and not cleared.
class Planner {
public:
    Planner(const RandomDatasetOptions& options, const QString& prefix)
        : o(options), prefix(prefix), random(options.seed)
    {
    }

    void build(DatasetBuilder& builder)
    {
        planCourses();
        planElections();
        planSameLineGroups();
        planFixedLines();
        write(builder);
    }

private:
    // A reference, so the options must outlive the planner.
    const RandomDatasetOptions& o;
    QString prefix;
    // The single source of chance: a draw added, dropped or moved changes everything drawn after
    // it for the same seed.
    QRandomGenerator random;
    QList<PlannedCourse> courses;
    QMap<QString, QList<int>> coursesOfSubject;
    QStringList subjects;
    QString twoLineSubject;
    struct PlannedElection {
        int student;
        int course;
        QString desire;
        QString tag;
    };
    QList<PlannedElection> elections;
    // Course indices per student, kept so that writeNotTogether() can tell who shares a course.
    QList<QSet<int>> coursesOfStudent;

    int draw(int n) { return int(random.bounded(quint32(n))); }

    // Draws names such as T0 to T(count - 1) until one is unused in all the given lines, then
    // books it there. After 50 misses it returns a null string, so the course goes without teacher
    // or room rather than causing a clash.
    QString pick(const QString& kind, int count, const QList<int>& lines,
                 QMap<QString, QSet<int>>& used)
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const QString name = kind + QString::number(draw(count));
            bool free = true;
            for (const int line : lines)
                free = free && !used[name].contains(line);
            if (free) {
                for (const int line : lines)
                    used[name].insert(line);
                return name;
            }
        }
        return QString();
    }

    void planCourses()
    {
        QMap<QString, QSet<int>> teacherLines, roomLines;
        for (int s = 0; s < o.subjects; ++s)
            subjects.append(prefix + QStringLiteral("S%1").arg(s));
        if (o.twoLineSubject) {
            twoLineSubject = prefix + QStringLiteral("KU");
            subjects.append(twoLineSubject);
        }
        for (const QString& subject : subjects) {
            const int count = 1 + draw(o.maxCoursesPerSubject);
            // Taking lines out of freeLines puts this subject's courses into different lines,
            // which the maxPerLine of 1 written later relies on. It holds while the subject has no
            // more courses than there are lines.
            const bool spread = subject == subjects.first() && o.oneCoursePerLineSubject;
            QList<int> freeLines;
            for (int l = 0; l < o.lines; ++l)
                freeLines.append(l);
            for (int k = 0; k < count; ++k) {
                PlannedCourse course;
                course.subject = subject;
                course.name = subject + QStringLiteral("-%1").arg(k + 1);
                if (subject == twoLineSubject) {
                    const int first = draw(o.lines);
                    // The offset runs from 1 to lines - 1, so the second line differs from the
                    // first: with 6 lines, first 4 and a draw of 3 give (4 + 1 + 3) % 6 = 2. Needs
                    // at least two lines.
                    course.lines = {first, (first + 1 + draw(o.lines - 1)) % o.lines};
                } else if (spread && !freeLines.isEmpty()) {
                    course.lines = {freeLines.takeAt(draw(int(freeLines.size())))};
                } else {
                    course.lines = {draw(o.lines)};
                }
                if (o.teachers)
                    course.teacher =
                        pick(QStringLiteral("T"), o.subjects + 4, course.lines, teacherLines);
                if (o.rooms)
                    course.room =
                        pick(QStringLiteral("R"), o.subjects + 6, course.lines, roomLines);
                // Must come before the append, while size() is still the index of the new course.
                coursesOfSubject[subject].append(int(courses.size()));
                courses.append(course);
            }
        }
    }

    void planElections()
    {
        coursesOfStudent.resize(o.students);
        for (int s = 0; s < o.students; ++s) {
            // A shuffled copy per student, so that students elect different subjects.
            QStringList order = subjects;
            std::shuffle(order.begin(), order.end(), random);
            QSet<int> usedLines;
            int elected = 0;
            for (const QString& subject : order) {
                if (elected == o.electionsPerStudent)
                    break;
                // Courses of this subject whose lines are all still free for the student. With
                // none, the subject is passed over without counting, so a student may end with
                // fewer than electionsPerStudent.
                QList<int> fitting;
                for (const int c : coursesOfSubject[subject]) {
                    bool free = true;
                    for (const int line : courses[c].lines)
                        free = free && !usedLines.contains(line);
                    if (free)
                        fitting.append(c);
                }
                if (fitting.isEmpty())
                    continue;
                const int c = fitting.at(draw(int(fitting.size())));
                for (const int line : courses[c].lines)
                    usedLines.insert(line);
                ++courses[c].size;
                coursesOfStudent[s].insert(c);
                elections.append({s, c, QString(), QString()});
                ++elected;
            }
        }
        QList<int> indices;
        for (int e = 0; e < elections.size(); ++e)
            indices.append(e);
        // Walking a shuffled index list picks each election at most once.
        std::shuffle(indices.begin(), indices.end(), random);
        for (int k = 0; k < o.desires && k < indices.size(); ++k) {
            PlannedElection& election = elections[indices[k]];
            // A skipped election still uses up its k, so desires and forcedByTag are upper limits.
            // With desires 5 and forcedByTag 2, only k = 0 and 1 can get the tag.
            if (courses[election.course].subject == twoLineSubject)
                continue;
            election.desire = courses[election.course].name;
            if (k < o.forcedByTag)
                election.tag = QStringLiteral("Abi");
        }
    }

    // Pairs of single-line courses of different subjects in one planted line
    // with different teachers and rooms.
    void planSameLineGroups()
    {
        int group = 1;
        for (int a = 0; a < courses.size() && group <= o.sameLineGroups; ++a) {
            for (int b = a + 1; b < courses.size() && group <= o.sameLineGroups; ++b) {
                PlannedCourse& x = courses[a];
                PlannedCourse& y = courses[b];
                // Courses in one line already have different teachers and rooms through pick().
                // Testing both sameStartingTime values keeps a course in at most one pair; once x
                // is paired, the rest of the inner loop passes over it.
                if (x.lines.size() != 1 || y.lines.size() != 1 || x.lines != y.lines ||
                    x.subject == y.subject || x.sameStartingTime >= 0 || y.sameStartingTime >= 0)
                    continue;
                x.sameStartingTime = group;
                y.sameStartingTime = group;
                ++group;
            }
        }
    }

    void planFixedLines()
    {
        // May draw the same course twice, so fewer than fixedCourses can end up fixed.
        for (int k = 0; k < o.fixedCourses; ++k)
            courses[draw(int(courses.size()))].fixed = true;
    }

    void write(DatasetBuilder& builder)
    {
        HoursRow hours;
        hours.hours = o.hours;
        hours.maxLines = o.lines;
        hours.maxSubjectConflicts = o.maxSubjectConflicts;
        hours.maxCourseConflicts = o.maxCourseConflicts;
        builder.hours(hours);
        if (o.forcedByTag > 0)
            builder.tag(QStringLiteral("Abi"), true);
        if (o.limitCoursesPerLine) {
            // The limit of a line is exactly its planted number of courses; a two-line course
            // counts in both of its lines.
            QList<int> perLine(o.lines, 0);
            for (const PlannedCourse& course : courses) {
                for (const int line : course.lines)
                    ++perLine[line];
            }
            builder.maxCoursesPerLine(o.hours, perLine);
        }
        for (const QString& subject : subjects) {
            SubjectRow row;
            row.subject = subject;
            row.hours = o.hours;
            row.allocateTwoLines = subject == twoLineSubject;
            row.maxPerLine = subject == subjects.first() && o.oneCoursePerLineSubject ? 1 : 0;
            builder.subject(row);
        }
        for (const PlannedCourse& course : courses) {
            CourseRow row;
            row.subject = course.subject;
            row.course = course.name;
            row.teacher = course.teacher;
            row.room = course.room;
            row.hours = o.hours;
            // The planted size always lies within the bounds: size 5 gives a maximum of 5 to 7
            // and, with minimumSizes, a minimum of 3; size 1 gives a minimum of 0.
            row.maxStudentsInternal = course.size + draw(3);
            row.minStudentsInternal = o.minimumSizes ? std::max(0, course.size - 2) : 0;
            row.sameStartingTime = course.sameStartingTime;
            if (course.fixed) {
                row.fixedLine = course.lines.first() + 1;
                if (course.lines.size() > 1)
                    row.fixedLine2 = course.lines.at(1) + 1;
            }
            builder.course(row);
        }
        for (const PlannedElection& election : elections) {
            const StudentRow student = studentRow(election.student);
            ElectionRow row;
            row.lastName = student.lastName;
            row.firstName = student.firstName;
            row.birthday = student.birthday;
            row.subject = courses[election.course].subject;
            row.hours = o.hours;
            row.tag = election.tag;
            row.desire = election.desire;
            builder.election(row);
        }
        writeNotTogether(builder);
    }

    void writeNotTogether(DatasetBuilder& builder)
    {
        int written = 0;
        // The attempts are bounded because students may share courses too often to find enough
        // pairs; fewer pairs are then written.
        for (int attempt = 0; attempt < 500 && written < o.notTogetherPairs; ++attempt) {
            const int a = draw(o.students);
            const int b = draw(o.students);
            // A pair sharing a planted course would contradict the planted blocking.
            if (a == b || coursesOfStudent[a].intersects(coursesOfStudent[b]))
                continue;
            builder.notTogether(studentRow(a), studentRow(b));
            ++written;
        }
    }
};

} // namespace

void addRandomGroup(DatasetBuilder& builder, const RandomDatasetOptions& options,
                    const QString& subjectPrefix)
{
    Planner(options, subjectPrefix).build(builder);
}
