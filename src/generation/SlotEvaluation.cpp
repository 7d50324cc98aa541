#include "generation/SlotEvaluation.h"

#include "generation/GeneratorState.h"
#include "generation/SearchState.h"

#include <QDebug>

#include <algorithm>
#include <bit>
#include <ranges>

namespace {

// Per activity, the number of the list it was last added to; a list knows
// its members by its own number without searching itself.
std::vector<quint32> listedIn;
quint32 listNumber = 0;

// The list being built; adding keeps the first position of every activity.
class ConflictList {
public:
    explicit ConflictList(std::vector<int>& list) : m_list(list)
    {
        m_list.clear();
        const size_t n = size_t(generatorState.model.size());
        if (listedIn.size() < n)
            listedIn.resize(n, 0);
        if (++listNumber == 0) {
            std::fill(listedIn.begin(), listedIn.end(), 0);
            listNumber = 1;
        }
    }
    void add(int a)
    {
        if (listedIn[a] != listNumber) {
            listedIn[a] = listNumber;
            m_list.push_back(a);
        }
    }
    bool contains(int a) const { return listedIn[a] == listNumber; }
    const std::vector<int>& list() const { return m_list; }

private:
    std::vector<int>& m_list;
};

// Calls visit(e) for every student activity e sitting in course c, in the
// order of the course's electives, until visit returns false; returns false
// then.
template <typename Visit> bool forEachMember(int c, Visit visit)
{
    const GeneratorState& g = generatorState;
    const QList<int>& electives = g.model.courseElectives[c];
    const int first = g.memberWordOffset[c];
    const int last = g.memberWordOffset[c + 1];
    for (int w = first; w < last; ++w) {
        for (quint64 bits = g.memberWords[w]; bits != 0; bits &= bits - 1) {
            const int entry = (w - first) * 64 + std::countr_zero(bits);
            if (!visit(electives[entry]))
                return false;
        }
    }
    return true;
}

// The student activity the course size rules take out of course c in line l
// (see pickStudentToDisplace), -1 when none may move.
int studentToDisplace(int depth, int a, int c, int l);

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
    return forEachMember(y, [&](int e) {
        if (line >= 0 && g.activityLine[e] != line)
            return true;
        GENERATOR_CHECK(g.activityLine[e] >= 0);
        return addMovable(list, e) != impossible;
    });
}

// Shared by the limits on same-subject courses and on courses per line: when
// the line already holds `limit` of the courses, one movable of them (drawn at
// random) leaves with its students of that line.
template <typename Courses>
bool makeRoomAmong(ConflictList& list, const Courses& courses, int line, int limit)
{
    const GeneratorState& g = generatorState;
    int count = 0;
    static std::vector<int> movable;
    movable.clear();
    for (const int y : courses) {
        if (g.activityLine[y] != line)
            continue;
        ++count;
        if (!g.isBlocker(y))
            movable.push_back(y);
    }
    if (count < limit)
        return goOn;
    if (movable.empty())
        return impossible;
    const int y = movable[random(int(movable.size()))];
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
    return forEachMember(
        a, [&](int e) { return g.activityLine[e] == l || addMovable(list, e) != impossible; });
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
        if (missing >= remaining && missing > 0) {
            const int e = studentToDisplace(depth, a, c, l);
            if (e < 0)
                return impossible;
            list.add(e);
        }
    }
    if (g.studentsInCourse[c] >= course.maxStudents) {
        const int e = studentToDisplace(depth, a, c, l);
        if (e < 0)
            return impossible;
        list.add(e);
    }
    return goOn;
}

bool courseLineRules(int a, const activity& act, int l, ConflictList& list)
{
    const GeneratorState& g = generatorState;
    if (act.maxPerLine >= 1 &&
        makeRoomAmong(list, act.sameSubjectCourses, l, act.maxPerLine) == impossible)
        return impossible;
    // The count kept per line spares the walk over every course while the
    // line has room.
    if (g.maxCoursesInLine[l] > 0 && g.coursesInLine[l] >= g.maxCoursesInLine[l]) {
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
    if (g.courseConflictCount < g.maxCourseConflicts)
        return goOn;
    // The drawn one among the course conflicts in ascending activity order.
    int rank = random(g.courseConflictCount);
    for (int w = 0;; ++w) {
        const quint64 bits = g.courseConflictWords[w];
        const int count = std::popcount(bits);
        if (rank >= count) {
            rank -= count;
            continue;
        }
        quint64 rest = bits;
        for (int i = 0; i < rank; ++i)
            rest &= rest - 1;
        return addMovable(list, w * 64 + std::countr_zero(rest));
    }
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
    const int chosen = studentToDisplace(depth, activity, course, line);
    if (chosen < 0)
        return false;
    if (std::find(conflicts.begin(), conflicts.end(), chosen) == conflicts.end())
        conflicts.push_back(chosen);
    return true;
}

namespace {

int studentToDisplace(int depth, int a, int c, int l)
{
    const GeneratorState& g = generatorState;
    static std::vector<int> candidates;
    candidates.clear();
    forEachMember(c, [&](int e) {
        if (g.activityLine[e] == l && !g.isBlocker(e))
            candidates.push_back(e);
        return true;
    });
    if (candidates.empty())
        return -1;
    GENERATOR_CHECK(std::find(candidates.begin(), candidates.end(), a) == candidates.end());
    if (depth > 0)
        return candidates[random(int(candidates.size()))];
    static std::vector<int> lightest;
    lightest.clear();
    int smallest = 0;
    for (const int e : candidates) {
        const int w = g.currentWeight(e);
        if (lightest.empty() || w < smallest) {
            lightest.assign(1, e);
            smallest = w;
        } else if (w == smallest) {
            lightest.push_back(e);
        }
    }
    return lightest[random(int(lightest.size()))];
}

} // namespace
