/*
 * Collects an hours group in member lists and writes it as a model into the global generatorState.
 * Courses are added first, then elections, and install comes last, because it builds the
 * activities from what has been collected, courses before elections. It then runs checkLoadedGroup
 * and, if that succeeds, orderLoadedGroup. The free functions at the end work on the installed
 * state.
 */
#include "support/GroupBuilder.h"

#include "generation/GeneratorState.h"
#include "generation/HoursGroupPreparation.h"
#include "support/GeneratorReset.h"

#include <algorithm>

GroupBuilder::GroupBuilder(int lines, int maxSubjectConflicts, int maxCourseConflicts)
    : m_lines(lines), m_maxSubjectConflicts(maxSubjectConflicts),
      m_maxCourseConflicts(maxCourseConflicts)
{
}

namespace {

// The index of a teacher or room name, added at the end when it is new.
int nameIndex(QStringList& names, const QString& name)
{
    if (!names.contains(name))
        names.append(name);
    return int(names.indexOf(name));
}

} // namespace

int GroupBuilder::course(const GroupCourse& course)
{
    // Election indices start after the last course, so a later course would shift those already
    // handed out.
    Q_ASSERT(m_elections.isEmpty());
    m_courses.append(course);
    return int(m_courses.size()) - 1;
}

int GroupBuilder::student(const QString& key)
{
    // A key given twice makes two students.
    m_students.append(key);
    return int(m_students.size()) - 1;
}

int GroupBuilder::election(int student, const QList<int>& allowed, int desired, int fixedLine)
{
    m_elections.append({student, allowed, desired, fixedLine});
    // With 3 courses the first election gets 3 + 1 - 1 = 3, right after the courses 0 to 2.
    return int(m_courses.size() + m_elections.size()) - 1;
}

void GroupBuilder::sameLine(const QList<int>& courses)
{
    m_sameLineGroups.append(courses);
}

void GroupBuilder::notTogether(int firstStudent, int secondStudent)
{
    m_notTogether.append({firstStudent, secondStudent});
}

RunContext& GroupBuilder::install(bool careDesiredCourses)
{
    // Has to come first, as it replaces the whole state that is filled below.
    resetGenerator();
    GeneratorState& g = generatorState;
    GroupModel& m = g.model;
    const int nCourses = int(m_courses.size());
    const int lineCount = this->lineCount();
    // The conflict line follows the normal ones: with 4 lines, numbered 0 to 3, it is 4. Without
    // allowed subject conflicts it is -1.
    const int conflictLine = m_maxSubjectConflicts > 0 ? m_lines : -1;
    for (int c = 0; c < nCourses; ++c) {
        const GroupCourse& wanted = m_courses.at(c);
        activity act;
        act.isCourse = true;
        // Course ids start at 101 and election ids at 1, so the two stay apart for up to 100
        // elections.
        act.id = 101 + c;
        act.allowedCourses = {c};
        act.availableLines = m_lines;
        act.fixedLine = wanted.fixedLine;
        act.minStudents = wanted.minStudents;
        act.maxStudents = wanted.maxStudents;
        act.maxPerLine = wanted.maxPerLine;
        if (!wanted.teacher.isEmpty())
            act.teacher = nameIndex(m.teachers, wanted.teacher);
        if (!wanted.room.isEmpty())
            act.room = nameIndex(m.rooms, wanted.room);
        act.electiveCount = 0;
        for (int other = 0; other < nCourses; ++other) {
            if (other != c && m_courses.at(other).subject == wanted.subject)
                act.sameSubjectCourses.append(other);
        }
        for (int line = 0; line < m_lines; ++line) {
            if (wanted.fixedLine < 0 || wanted.fixedLine == line)
                act.candidateSlots.append(c * lineCount + line);
        }
        m.activities.append(act);
    }
    for (int e = 0; e < m_elections.size(); ++e) {
        const Election& wanted = m_elections.at(e);
        activity act;
        act.id = 1 + e;
        act.allowedCourses = wanted.allowed;
        act.availableLines = m_lines;
        act.fixedLine = wanted.fixedLine;
        act.student = wanted.student;
        act.desiredCourse = wanted.desired;
        for (const int c : wanted.allowed) {
            for (int line = 0; line < m_lines; ++line) {
                if (wanted.fixedLine < 0 || wanted.fixedLine == line)
                    act.candidateSlots.append(c * lineCount + line);
            }
        }
        if (conflictLine >= 0)
            act.candidateSlots.append(nCourses * lineCount + conflictLine);
        // The allowed courses may come in any order, so the slots are put in ascending order here.
        std::sort(act.candidateSlots.begin(), act.candidateSlots.end());
        m.activities.append(act);
    }
    m.courseElectives.resize(nCourses);
    m.sameLineMates.resize(nCourses);
    for (int a = nCourses; a < m.size(); ++a) {
        for (const int c : m.activities.at(a).allowedCourses)
            m.courseElectives[c].append(a);
    }
    for (int c = 0; c < nCourses; ++c) {
        // Elections of the subject, as the model counts them.
        for (const Election& wanted : m_elections) {
            // The first allowed course decides the subject, and the election counts for each
            // course of that subject. One without allowed courses counts nowhere.
            if (!wanted.allowed.isEmpty() &&
                m_courses.at(wanted.allowed.first()).subject == m_courses.at(c).subject)
                ++m.activities[c].electiveCount;
        }
    }
    for (const QList<int>& group : m_sameLineGroups) {
        for (const int c : group) {
            for (const int mate : group) {
                // A group {0, 1, 2} gives course 0 the mates 1 and 2, and so on for the others.
                if (mate != c)
                    m.sameLineMates[c].append(mate);
            }
        }
    }
    m.students = m_students;
    m.studentsNotTogether.resize(m_students.size());
    for (const auto& [first, second] : m_notTogether) {
        m.studentsNotTogether[first].append(second);
        m.studentsNotTogether[second].append(first);
    }

    m_log.clear();
    m_run = RunContext();
    m_run.log = &m_log;
    m_run.careDesiredCourses = careDesiredCourses;
    m_run.restartSeconds = 300;
    g.lineCount = lineCount;
    g.maxSubjectConflicts = m_maxSubjectConflicts;
    g.conflictLine = conflictLine;
    g.maxCourseConflicts = m_maxCourseConflicts;
    // The limits are set between check and ordering; lines without an entry keep 0. If the check
    // fails both steps are skipped, but the run is returned all the same.
    if (checkLoadedGroup(m_run)) {
        g.maxCoursesInLine.fill(0);
        for (auto it = m_maxCoursesInLine.begin(); it != m_maxCoursesInLine.end(); ++it)
            g.maxCoursesInLine[it.key()] = it.value();
        orderLoadedGroup(m_run);
    }
    return m_run;
}

void place(int a, int line, int course)
{
    GeneratorState& g = generatorState;
    // The present line and course are read from the state, so the caller names only the target.
    moveActivity(a, g.activityLine[a], line, g.activityCourse[a], course);
}

void placeCourse(int c, int line)
{
    // A course's activity has the same index as the course itself.
    place(c, line, c);
}

void pairTwins(int first, int second)
{
    QList<activity>& activities = generatorState.model.activities;
    // The link is set on both sides; an earlier twin of either is not unlinked.
    activities[first].twin = second;
    activities[second].twin = first;
}
