/*
 * Turns the placement in the global generatorState into the text lists of a run and writes them to
 * the run's log. reportGroupResult appends one hours group's rows to run.reports, so it has to run
 * while generatorState still holds that group; the rows of successive calls are merged and sorted
 * again as one list. All its helpers read the placement through one GroupReport, which turns
 * indices into names and line numbers. appendRunReport then only formats what has been collected
 * and looks at no placement.
 */
#include "generation/ResultReport.h"

#include "generation/GeneratorState.h"
#include "generation/RunContext.h"

#include <QMap>

#include <algorithm>

bool lessThanString(const QString& a, const QString& b)
{
    // Spelt out over the code units so that the order of every list stays
    // fixed: a surrogate pair sorts by its high surrogate.
    const qsizetype common = std::min(a.size(), b.size());
    // Example: U+1F600 is stored as D83D DE00, so it sorts before U+FF21, although its code point
    // is the larger one.
    const ushort* left = a.utf16();
    const ushort* right = b.utf16();
    for (qsizetype i = 0; i < common; ++i)
        if (left[i] != right[i])
            return left[i] < right[i];
    // Reached when the common part is equal. Two equal strings give false here, which the strict
    // ordering expected by std::stable_sort requires.
    return a.size() < b.size();
}

void sortTextList(QStringList& list)
{
    std::stable_sort(list.begin(), list.end(), lessThanString);
}

namespace {

// Reads the placement a group ended with and the names of its activities.
class GroupReport {
public:
    // Keeps references to the global state and to run.maps but copies the line offset, so the
    // object must not outlive run and does not see a later change of run.lineOffset.
    explicit GroupReport(const RunContext& run)
        : g(generatorState), m(run.maps), lineOffset(run.lineOffset)
    {
    }

    // A negative line means that the activity has not been placed.
    bool placed(int a) const { return g.activityLine[a] >= 0; }
    bool inExtraLine(int a) const
    {
        // The test of conflictLine matters when the group has no extra line: a negative
        // conflictLine could otherwise equal the negative line of an unplaced activity.
        return g.conflictLine >= 0 && g.activityLine[a] == g.conflictLine;
    }
    bool inRegularLine(int a) const { return placed(a) && !inExtraLine(a); }

    QString lineNumber(int a) const
    {
        // Without zero padding, for rows where the line number does not decide the order. Unplaced
        // activities and those in the extra line both show question marks.
        return inRegularLine(a) ? QString::number(lineOffset + g.activityLine[a])
                                : QStringLiteral("???");
    }
    QString lineLabel(int a) const
    {
        if (!inRegularLine(a))
            return QStringLiteral("???");
        const int number = lineOffset + g.activityLine[a];
        return number <= 9 ? QLatin1Char('0') + QString::number(number) : QString::number(number);
    }

    QString courseName(int course) const
    {
        // Courses occupy the indices 0 to nCourses - 1. Anything else, such as -1 for no course,
        // gives an empty name instead of an access outside the list.
        return course >= 0 && course < g.nCourses
                   ? m.courseName.value(g.model.activities[course].id)
                   : QString();
    }
    QString subject(int course) const
    {
        // Unlike courseName, this and the next lookups do no range check, so the caller must pass
        // a valid activity index.
        return m.courseSubject.value(g.model.activities[course].id);
    }
    QString teacher(int course) const
    {
        return m.courseTeacher.value(g.model.activities[course].id);
    }
    QString room(int course) const { return m.courseRoom.value(g.model.activities[course].id); }
    QString studentName(int a) const
    {
        return m.electionStudentName.value(g.model.activities[a].id);
    }
    int size(int course) const { return g.studentsInCourse[course]; }

    QString countText(int course) const
    {
        return QStringLiteral(" - Number of Students: ") + QString::number(size(course));
    }
    // The shortage and excess texts; empty inside the course's limits.
    QString limitText(int course) const
    {
        // Both limits are inclusive. With a minimum of 10 and a maximum of 25, 8 students give 2
        // missing, 27 give 2 too many, and 10 or 25 give no text.
        const activity& c = g.model.activities[course];
        const int n = size(course);
        QString text;
        if (n < c.minStudents)
            text += QStringLiteral(" - !Missing students!: ") + QString::number(c.minStudents - n);
        if (n > c.maxStudents)
            text += QStringLiteral(" - !To many students!: ") + QString::number(n - c.maxStudents);
        return text;
    }

    QString allowedCourseNames(int a) const
    {
        QString text;
        for (int course : g.model.activities[a].allowedCourses)
            text += courseName(course) + QLatin1Char(' ');
        return text;
    }

    const GeneratorState& g;
    const LookupMaps& m;
    const int lineOffset;
};

// Sorts the whole list, not just the new entries, so rows from earlier groups and this one end up
// in a single order.
void appendSorted(QStringList& list, const QStringList& entries)
{
    list += entries;
    sortTextList(list);
}

void reportLines(const GroupReport& r, RunReports& report)
{
    const GeneratorState& g = r.g;
    // One counter per line, the extra line included, so that activityLine can be the index
    // directly. The lower bound of 0 keeps a negative line count from becoming a list size.
    QList<int> studentsPerLine(std::max(g.lineCount, 0), 0);
    for (int a = 0; a < g.model.activities.size(); ++a) {
        if (!g.model.activities[a].isCourse || !r.placed(a))
            continue;
        GENERATOR_CHECK(!r.inExtraLine(a));
        // Students are counted through the sizes of the placed courses, so an election that has no
        // course adds to no line.
        studentsPerLine[g.activityLine[a]] += r.size(a);
    }
    for (int line = 0; line < g.lineCount; ++line)
        if (line != g.conflictLine)
            report.linesText += QStringLiteral("Line: ") + QString::number(r.lineOffset + line) +
                                QStringLiteral(" - Number of students: ") +
                                QString::number(studentsPerLine[line]) + QLatin1Char('\n');
}

// Writes only the heading with the count. The names follow from reportStudents into the same text,
// which is why the elections are counted here in a pass of their own.
void reportConflictHeading(const GroupReport& r, const QString& hoursGroup, RunReports& report)
{
    const GeneratorState& g = r.g;
    if (g.maxSubjectConflicts <= 0)
        return;
    int conflicts = 0;
    for (int a = 0; a < g.model.activities.size(); ++a)
        if (!g.model.activities[a].isCourse && r.inExtraLine(a))
            ++conflicts;
    if (conflicts > 0)
        report.subjectConflictText += QStringLiteral("Students with possible subject conflicts in "
                                                     "lines with ") +
                                      hoursGroup + QStringLiteral(" hours: ") +
                                      QString::number(conflicts) + QLatin1Char('\n');
}

void reportCourseConflicts(const GroupReport& r, RunReports& report)
{
    const GeneratorState& g = r.g;
    QStringList entries;
    for (int a = 0; a < g.model.activities.size(); ++a) {
        const activity& act = g.model.activities[a];
        // Leaves a row only for a student who stated a wish (-1 means none), sits in a regular
        // line and got another course. Unplaced and extra-line elections have no course to compare
        // with the wish.
        if (act.isCourse || act.desiredCourse == -1 || !r.inRegularLine(a) ||
            g.activityCourse[a] == act.desiredCourse)
            continue;
        entries << g.model.students.value(act.student) + QLatin1Char(' ') +
                       r.courseName(act.desiredCourse) + QStringLiteral(" -> ") +
                       r.courseName(g.activityCourse[a]) + QLatin1Char('\n');
    }
    appendSorted(report.courseConflicts, entries);
}

void reportSpread(const GroupReport& r, RunReports& report)
{
    struct Spread {
        int smallest;
        int largest = -1;
        int smallestCourse = -1;
        int largestCourse = -1;
    };
    const GeneratorState& g = r.g;
    // Keyed by the subject name alone: courses of one subject with other
    // hours share an entry.
    QMap<QString, Spread> spreads;
    // The first pass gives every subject an entry whose smallest size starts at the number of
    // students, as an upper bound. Without it, operator[] in the second pass would create entries
    // lacking that start value.
    for (int a = 0; a < g.model.activities.size(); ++a)
        if (g.model.activities[a].isCourse && !spreads.contains(r.subject(a)))
            spreads.insert(r.subject(a), Spread{int(g.model.students.size())});
    for (int a = 0; a < g.model.activities.size(); ++a) {
        if (!g.model.activities[a].isCourse || !r.placed(a))
            continue;
        Spread& s = spreads[r.subject(a)];
        const int n = r.size(a);
        // Strict comparisons, so among courses of equal size the first in activity order is named.
        if (n < s.smallest) {
            s.smallest = n;
            s.smallestCourse = a;
        }
        if (n > s.largest) {
            s.largest = n;
            s.largestCourse = a;
        }
    }
    QStringList entries;
    // Sizes 18, 25 and 21 give "7 = 25 - 18" followed by the two course names. A subject with no
    // placed course still has largest at -1, so its difference is negative and it is left out, as
    // are subjects whose courses are all the same size.
    for (const Spread& s : std::as_const(spreads))
        if (s.largest - s.smallest > 0)
            entries << QString::number(s.largest - s.smallest) + QStringLiteral(" = ") +
                           QString::number(s.largest) + QStringLiteral(" - ") +
                           QString::number(s.smallest) + QStringLiteral(" (") +
                           r.courseName(s.largestCourse) + QStringLiteral(" - ") +
                           r.courseName(s.smallestCourse) + QStringLiteral(")\n");
    appendSorted(report.courseSizeSpread, entries);
}

void reportCourses(const GroupReport& r, RunReports& report)
{
    const GeneratorState& g = r.g;
    QStringList byLine, byName, teachers, rooms;
    for (int c = 0; c < g.model.activities.size(); ++c) {
        if (!g.model.activities[c].isCourse)
            continue;
        const QString name = r.courseName(c);
        const QString teacher = r.teacher(c);
        const QString room = r.room(c);
        // Ends with the newline, so it has to be the last part of a row. The list by name shows
        // the count earlier and therefore builds its ending itself.
        const QString sizes = r.countText(c) + r.limitText(c) + QLatin1Char('\n');
        // The four rows carry the same data, but each begins with the field its list is to be
        // sorted by. Unplaced courses are listed too.
        byLine << QStringLiteral("Line ") + r.lineLabel(c) + QStringLiteral(" - Course ") + name +
                      QStringLiteral(" - Teacher ") + teacher + QStringLiteral(" - Room ") + room +
                      sizes;
        byName << QStringLiteral("Course ") + name + r.countText(c) + QStringLiteral(" - Line ") +
                      r.lineNumber(c) + QStringLiteral(" - Teacher ") + teacher +
                      QStringLiteral(" - Room ") + room + r.limitText(c) + QLatin1Char('\n');
        teachers << QStringLiteral("Teacher ") + teacher + QStringLiteral(" - Line ") +
                        r.lineLabel(c) + QStringLiteral(" - Course ") + name +
                        QStringLiteral(" - Room ") + room + sizes;
        rooms << QStringLiteral("Room ") + room + QStringLiteral(" - Line ") + r.lineLabel(c) +
                     QStringLiteral(" - Course ") + name + QStringLiteral(" - Teacher ") + teacher +
                     sizes;
    }
    appendSorted(report.coursesByLine, byLine);
    appendSorted(report.coursesByName, byName);
    appendSorted(report.teachersByLine, teachers);
    appendSorted(report.roomsByLine, rooms);
}

void reportStudents(const GroupReport& r, RunReports& report)
{
    const GeneratorState& g = r.g;
    QStringList byStudent, byCourse;
    for (int a = 0; a < g.model.activities.size(); ++a) {
        if (g.model.activities[a].isCourse)
            continue;
        const QString name = r.studentName(a);
        const int course = g.activityCourse[a];
        // An election without a course, or in the extra line, shows every course it could have
        // taken instead of a single name.
        const QString courseText =
            course >= 0 && !r.inExtraLine(a) ? r.courseName(course) : r.allowedCourseNames(a);
        byStudent << QStringLiteral("Student ") + name + QStringLiteral(" - Line ") +
                         r.lineLabel(a) + QStringLiteral(" - Course ") + courseText +
                         QLatin1Char('\n');
        if (r.inExtraLine(a)) {
            report.subjectConflictText +=
                name + QStringLiteral(": ") + r.allowedCourseNames(a) + QLatin1Char('\n');
            continue;
        }
        byCourse << QStringLiteral("Course ") +
                        (course >= 0 ? r.courseName(course) : QStringLiteral("???")) +
                        QStringLiteral(" - Line ") + r.lineLabel(a) +
                        QStringLiteral(" - Student ") + name + QLatin1Char('\n');
    }
    appendSorted(report.studentsByStudent, byStudent);
    appendSorted(report.studentsByCourse, byCourse);
}

} // namespace

void reportGroupResult(RunContext& run)
{
    const GroupReport r(run);
    RunReports& report = run.reports;
    reportLines(r, report);
    // Must come before reportStudents, which appends the names belonging under this heading.
    reportConflictHeading(r, run.hoursGroup, report);
    if (run.careDesiredCourses)
        reportCourseConflicts(r, report);
    reportSpread(r, report);
    reportCourses(r, report);
    reportStudents(r, report);
}

namespace {

void appendSection(QString& log, const QString& heading, const QStringList& entries,
                   const QString& closing = QStringLiteral("\n\n\n"))
{
    // Entries bring their own newlines, so they are joined without a separator.
    log += heading + entries.join(QString()) + closing;
}

} // namespace

void appendRunReport(RunContext& run, double elapsedSeconds)
{
    // The log is dereferenced without a test, so run.log must be set before this call; its default
    // is null.
    QString& log = *run.log;
    const bool benchmark = run.benchmark;
    const RunReports& report = run.reports;
    // %g keeps up to six significant digits: 75.1234567 is written as 75.1235.
    log += QStringLiteral("Elapsed time : ") + QString::asprintf("%g", elapsedSeconds) +
           QStringLiteral("s\n");
    if (!benchmark)
        log += QStringLiteral("\n\n");
    if (!run.checksText.isEmpty())
        log += run.checksText + QStringLiteral("\n\n\n");
    if (!report.subjectConflictText.isEmpty())
        log += report.subjectConflictText + QStringLiteral("\n\n\n");
    // A benchmark log ends here, with the time, the failed checks and the subject conflicts only.
    if (benchmark)
        return;
    if (!run.moreThanOneConflict.isEmpty())
        appendSection(log, QStringLiteral("There are students with more than 1 conflict:\n"),
                      run.moreThanOneConflict);
    if (!report.courseConflicts.isEmpty())
        appendSection(log,
                      QStringLiteral("Students with course conflicts: ") +
                          QString::number(report.courseConflicts.size()) + QLatin1Char('\n'),
                      report.courseConflicts);
    log += QStringLiteral("List of lines:\n") + report.linesText + QStringLiteral("\n\n\n");
    if (!report.courseSizeSpread.isEmpty())
        appendSection(log, QStringLiteral("Spread of course size:\n"), report.courseSizeSpread);
    appendSection(log, QStringLiteral("List of courses (Sorted by line):\n"), report.coursesByLine);
    appendSection(log, QStringLiteral("List of courses (Sorted by course name):\n"),
                  report.coursesByName);
    appendSection(log, QStringLiteral("List of students (Sorted by student):\n"),
                  report.studentsByStudent);
    appendSection(log, QStringLiteral("List of students (Sorted by course):\n"),
                  report.studentsByCourse);
    appendSection(log, QStringLiteral("List of teachers (Sorted by line):\n"),
                  report.teachersByLine);
    // The last section passes an empty closing, so no blank lines trail the report.
    appendSection(log, QStringLiteral("List of rooms (Sorted by line):\n"), report.roomsByLine,
                  QString());
}
