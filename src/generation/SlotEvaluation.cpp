#include "generation/SlotEvaluation.h"

#include "generation/DisplacementSearch.h"
#include "generation/GeneratorState.h"

#include <QDebug>

#include <algorithm>
#include <ranges>

namespace {

// The list being built; adding keeps the first position of every activity.
class ConflictList {
public:
    explicit ConflictList(std::vector<int>& list) : m_list(list) { m_list.clear(); }
    void add(int a)
    {
        if (std::find(m_list.begin(), m_list.end(), a) == m_list.end())
            m_list.push_back(a);
    }
    bool contains(int a) const
    {
        return std::find(m_list.begin(), m_list.end(), a) != m_list.end();
    }
    std::vector<int>& list() { return m_list; }

private:
    std::vector<int>& m_list;
};

// Outcome of a rule: the slot is impossible when a rule returns false.
constexpr bool impossible = false;
constexpr bool goOn = true;

// Adds b (when it is an activity); impossible when b must stay where it is.
bool addMovable(ConflictList& list, int b)
{
    const GeneratorState& g = generatorState;
    if (b < 0)
        return goOn;
    GENERATOR_CHECK(b < g.model.size());
    list.add(b);
    return g.isBlocker(b) ? impossible : goOn;
}

// Adds every student of course y placed in y (and, when line >= 0, in that
// line).
bool addStudentsOfCourse(ConflictList& list, int y, int line)
{
    const GeneratorState& g = generatorState;
    for (const int e : g.model.courseElectives.at(y)) {
        if (g.activityCourse[e] != y || (line >= 0 && g.activityLine[e] != line))
            continue;
        GENERATOR_CHECK(g.activityLine[e] >= 0);
        if (addMovable(list, e) == impossible)
            return impossible;
    }
    return goOn;
}

// Shared by the limits on same-subject courses and on courses per line: when
// the line already holds `limit` of the courses, one movable of them (drawn at
// random) leaves with its students of that line.
template <typename Courses>
bool makeRoomAmong(ConflictList& list, const Courses& courses, int line, int limit)
{
    const GeneratorState& g = generatorState;
    int count = 0;
    QList<int> movable;
    for (const int y : courses) {
        if (g.activityLine[y] != line)
            continue;
        ++count;
        if (!g.isBlocker(y))
            movable.append(y);
    }
    if (count < limit)
        return goOn;
    if (movable.isEmpty())
        return impossible;
    const int y = movable.at(random(int(movable.size())));
    if (list.contains(y))
        qDebug() << "This happen because of a room or teacher?!";
    else
        list.add(y);
    return addStudentsOfCourse(list, y, line);
}

bool extraLineRule(int a, const activity& act, int c, int l, int depth, ConflictList& list,
                   bool& decided)
{
    const GeneratorState& g = generatorState;
    decided = false;
    if (g.maxSubjectConflicts <= 0)
        return goOn;
    if (act.isCourse) {
        GENERATOR_CHECK(c != g.conflictCourse && l != g.conflictLine);
        return goOn;
    }
    if (c == g.conflictCourse && l != g.conflictLine)
        return impossible;
    if (l != g.conflictLine)
        return goOn;
    if (depth > 0 || c != g.conflictCourse)
        return impossible;
    decided = true;
    const int entries = int(g.extraLineActivities.size());
    if (entries < g.maxSubjectConflicts)
        return goOn;
    const int y = g.extraLineActivities.at(random(entries));
    GENERATOR_CHECK(y != a);
    return addMovable(list, y);
}

bool occupancyRules(int a, const activity& act, int l, ConflictList& list)
{
    const GeneratorState& g = generatorState;
    if (!act.isCourse) {
        const int b = g.studentLine(act.student, l);
        GENERATOR_CHECK(b != a);
        if (addMovable(list, b) == impossible)
            return impossible;
    }
    if (act.teacher >= 0) {
        const int b = g.teacherLine(act.teacher, l);
        GENERATOR_CHECK(b != a);
        if (addMovable(list, b) == impossible)
            return impossible;
    }
    if (act.room >= 0) {
        const int b = g.roomLine(act.room, l);
        GENERATOR_CHECK(b != a);
        if (addMovable(list, b) == impossible)
            return impossible;
    }
    return goOn;
}

// A course moving to line l takes its students placed elsewhere with it.
bool courseStudentsRule(int a, int l, ConflictList& list)
{
    const GeneratorState& g = generatorState;
    for (const int e : g.model.courseElectives.at(a)) {
        if (g.activityLine[e] < 0 || g.activityCourse[e] != a || g.activityLine[e] == l)
            continue;
        if (addMovable(list, e) == impossible)
            return impossible;
    }
    return goOn;
}

// A student joining course c in line l moves the course (and its students)
// when the course sits in another line.
bool studentCourseRule(int c, int l, ConflictList& list)
{
    const GeneratorState& g = generatorState;
    if (g.activityLine[c] == l)
        return goOn;
    if (g.isBlocker(c))
        return impossible;
    if (g.activityLine[c] < 0)
        return goOn;
    list.add(c);
    return addStudentsOfCourse(list, c, -1);
}

bool notTogetherRule(const activity& act, int c, int l, ConflictList& list)
{
    const GeneratorState& g = generatorState;
    for (const int s : g.model.studentsNotTogether.at(act.student)) {
        const int b = g.studentLine(s, l);
        if (b >= 0 && g.activityCourse[b] == c && addMovable(list, b) == impossible)
            return impossible;
    }
    return goOn;
}

bool courseSizeRules(int a, const activity& act, int c, int l, int depth, ConflictList& list)
{
    const GeneratorState& g = generatorState;
    const activity& course = g.model.activities.at(c);
    if (course.minStudents <= g.studentsInCourse[c] && !act.allowedCourses.isEmpty()) {
        int placed = 0;
        int missing = 0;
        for (const int x : act.allowedCourses) {
            placed += g.studentsInCourse[x];
            missing += std::max(0, g.model.activities.at(x).minStudents - g.studentsInCourse[x]);
        }
        const int remaining = course.electiveCount - placed;
        if (missing >= remaining && missing > 0 &&
            !pickStudentToDisplace(depth, a, c, l, list.list()))
            return impossible;
    }
    if (g.studentsInCourse[c] >= course.maxStudents &&
        !pickStudentToDisplace(depth, a, c, l, list.list()))
        return impossible;
    return goOn;
}

bool courseLineRules(int a, const activity& act, int l, ConflictList& list)
{
    const GeneratorState& g = generatorState;
    if (act.maxPerLine >= 1 &&
        makeRoomAmong(list, act.sameSubjectCourses, l, act.maxPerLine) == impossible)
        return impossible;
    if (g.maxCoursesInLine[l] > 0) {
        const auto courses = std::views::iota(0, g.nCourses); // every course of the group
        if (makeRoomAmong(list, courses, l, g.maxCoursesInLine[l]) == impossible)
            return impossible;
    }
    for (const int m : g.model.sameLineMates.at(a)) {
        if (g.activityLine[m] >= 0 && g.activityLine[m] != l && addMovable(list, m) == impossible)
            return impossible;
    }
    return goOn;
}

bool twinRule(const activity& act, int c, ConflictList& list)
{
    const GeneratorState& g = generatorState;
    const int t = act.twin;
    if (t < 0 || g.activityLine[t] < 0)
        return goOn;
    if (g.activityCourse[t] != g.model.activities.at(c).twin)
        return addMovable(list, t);
    return goOn;
}

bool courseConflictRule(const activity& act, int c, ConflictList& list)
{
    const GeneratorState& g = generatorState;
    if (g.maxCourseConflicts <= 0 || act.desiredCourse == -1 || act.desiredCourse == c)
        return goOn;
    QList<int> conflicting;
    for (int e = g.nCourses; e < g.model.size(); ++e) {
        const int desired = g.model.activities.at(e).desiredCourse;
        if (g.activityLine[e] >= 0 && desired != -1 && g.activityCourse[e] != desired)
            conflicting.append(e);
    }
    if (conflicting.size() < g.maxCourseConflicts)
        return goOn;
    return addMovable(list, conflicting.at(random(int(conflicting.size()))));
}

bool applyRules(int a, int c, int l, int depth, ConflictList& list)
{
    const GeneratorState& g = generatorState;
    const activity& act = g.model.activities.at(a);
    bool decided = false;
    if (extraLineRule(a, act, c, l, depth, list, decided) == impossible)
        return impossible;
    // A student in the extra line is not in a desired course either, so the
    // limit of course conflicts holds for this slot too.
    if (decided)
        return courseConflictRule(act, c, list);
    GENERATOR_CHECK(act.allowedCourses.contains(c));
    GENERATOR_CHECK(!g.isFixed[a] || l == act.fixedLine);
    GENERATOR_CHECK(l < act.availableLines);
    if (occupancyRules(a, act, l, list) == impossible)
        return impossible;
    if (act.isCourse) {
        GENERATOR_CHECK(c == a);
        if (courseStudentsRule(a, l, list) == impossible)
            return impossible;
    } else {
        if (studentCourseRule(c, l, list) == impossible)
            return impossible;
        if (notTogetherRule(act, c, l, list) == impossible)
            return impossible;
        if (courseSizeRules(a, act, c, l, depth, list) == impossible)
            return impossible;
    }
    GENERATOR_CHECK(act.isCourse || act.maxPerLine < 1);
    if (act.isCourse && courseLineRules(a, act, l, list) == impossible)
        return impossible;
    if (!act.isCourse) {
        if (twinRule(act, c, list) == impossible)
            return impossible;
        if (courseConflictRule(act, c, list) == impossible)
            return impossible;
    }
    return goOn;
}

} // namespace

void evaluateSlot(int activity, int slot, int depth)
{
    GeneratorState& g = generatorState;
    SearchState& s = searchState;
    GENERATOR_CHECK(g.activityLine[activity] < 0 && g.activityCourse[activity] < 0);
    const int entry = depth * s.slotCount + slot;
    ConflictList list(s.conflicts[entry]);
    const bool possible = applyRules(activity, slot / g.lineCount, slot % g.lineCount, depth, list);
    GENERATOR_CHECK(!list.contains(activity));
    s.conflictCount[entry] = possible ? int(list.list().size()) : GeneratorLimits::impossible;
}

bool pickStudentToDisplace(int depth, int activity, int course, int line,
                           std::vector<int>& conflicts)
{
    const GeneratorState& g = generatorState;
    QList<int> candidates;
    for (const int e : g.model.courseElectives.at(course)) {
        if (g.activityCourse[e] == course && g.activityLine[e] == line && !g.isBlocker(e) &&
            !candidates.contains(e))
            candidates.append(e);
    }
    if (candidates.isEmpty())
        return false;
    GENERATOR_CHECK(!candidates.contains(activity));
    int chosen = -1;
    if (depth == 0) {
        QList<int> lightest;
        int smallest = 0;
        for (const int e : candidates) {
            const int w = g.currentWeight(e);
            if (lightest.isEmpty() || w < smallest) {
                lightest = {e};
                smallest = w;
            } else if (w == smallest) {
                lightest.append(e);
            }
        }
        chosen = lightest.at(random(int(lightest.size())));
    } else {
        chosen = candidates.at(random(int(candidates.size())));
    }
    if (std::find(conflicts.begin(), conflicts.end(), chosen) == conflicts.end())
        conflicts.push_back(chosen);
    return true;
}
