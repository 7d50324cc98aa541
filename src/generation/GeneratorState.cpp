/*
 * Keeps the placement of the hours group in one global state, with the tables derived from it in
 * step. activityLine and activityCourse are the source; the occupancy grids, course counts,
 * membership bits and conflict bits follow from them, move by move through applyMove or from
 * scratch through rebuildDerived. A group needs allocateGroupTables first, a run then starts with
 * resetRunState, and rebuildOccupancy or syncOccupancy prepares a step. moveActivity writes the
 * source and the derived tables together, while placements written directly must be listed in
 * forcedChanges for syncDerived to catch up. recordDisplacement keeps a sliding count of
 * displacements per activity and slot.
 */
#include "generation/GeneratorState.h"

#include "generation/GenerationData.h"

#include <QDebug>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>

GeneratorState generatorState;
// Must not be 0: the shifts and xors in random turn 0 into 0 again, so the sequence would stand
// still.
quint32 randomState = 1;

namespace {

constexpr int wordBits = 64;

int wordsFor(int bits)
{
    // Rounds up: 0 bits need 0 words, 64 need 1, 65 need 2.
    return (bits + wordBits - 1) / wordBits;
}

void setBit(std::vector<quint64>& words, int bit, bool value)
{
    // The one is widened before the shift, since a plain int cannot be shifted by up to 63. Bit
    // 70, for example, is bit 6 of word 1.
    const quint64 mask = quint64(1) << (bit % wordBits);
    if (value)
        words[bit / wordBits] |= mask;
    else
        words[bit / wordBits] &= ~mask;
}

} // namespace

void generatorCheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "Internal error of the line generator: %s (%s:%d)\n", condition, file,
                 line);
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

void GroupModel::load(const GenerationData& data)
{
    activities = data.activities();
    teachers = data.teachers();
    rooms = data.rooms();
    students = data.students();
    courseElectives = data.courseElectives();
    sameLineMates = data.sameLineMates();
    studentsNotTogether = data.studentsNotTogether();
}

// The binary search relies on candidateSlots being in ascending order. With weightOffset 40 and
// candidates 3, 8, 15, an activity in slot 8 gets index 41. An activity that is not placed, or
// sits outside its candidates, ends in the check.
int GeneratorState::currentWeightIndex(int a) const
{
    const QList<int>& candidateSlots = model.activities.at(a).candidateSlots;
    const int slot = slotOf(activityCourse[a], activityLine[a]);
    const auto it = std::lower_bound(candidateSlots.begin(), candidateSlots.end(), slot);
    GENERATOR_CHECK(it != candidateSlots.end() && *it == slot);
    return weightOffset[a] + int(it - candidateSlots.begin());
}

int GeneratorState::electiveEntry(int a, int c) const
{
    // Neither -1 (not placed) nor conflictCourse has an electives list, so both give -1 here.
    // applyMove relies on this to skip the bits of such courses before it reads their word offset.
    if (c < 0 || c >= nCourses)
        return -1;
    const QList<int>& allowed = model.activities.at(a).allowedCourses;
    const int i = int(allowed.indexOf(c));
    if (i >= 0)
        return electivePosition[allowedOffset[a] + i];
    // Only a hand-made placement puts an activity into a course it may not
    // take; the course's electives list it then at most by accident.
    const QList<int>& electives = model.courseElectives.at(c);
    return int(electives.indexOf(a));
}

// Reads the current arrays, so it judges the placement after a move. An activity that desires
// course 4 conflicts in course 6 and also in the extra line's virtual course, but not in course 4
// or while unplaced.
bool GeneratorState::isCourseConflict(int a) const
{
    const int desired = model.activities.at(a).desiredCourse;
    return a >= nCourses && activityLine[a] >= 0 && desired != -1 && activityCourse[a] != desired;
}

void GeneratorState::allocateGroup()
{
    const int n = model.size();
    // A group without usable limits has lineCount -1; unclamped, the products below would become
    // huge unsigned sizes.
    const int lines = std::max(lineCount, 0);
    isFixed.assign(n, 0);
    sortKey.assign(n, 0);
    activityOrder.resize(n);
    orderPosition.resize(n);
    for (int k = 0; k < n; ++k) {
        activityOrder[k] = k;
        orderPosition[k] = k;
    }
    activityLine.assign(n, -1);
    activityCourse.assign(n, -1);
    teacherLines.assign(model.teachers.size() * lines, -1);
    roomLines.assign(model.rooms.size() * lines, -1);
    studentLines.assign(model.students.size() * lines, -1);
    // conflictCourse needs a cell too. In a group of course activities alone n equals nCourses,
    // and n cells would be one short.
    studentsInCourse.assign(std::max(n, nCourses + 1), 0);
    extraLineActivities.clear();
    locked.assign(n, 0);
    coursesInLine.assign(lines, 0);
    // Running sums of whole words, so that no two courses share a word. Courses with 70 and 3
    // electives get the offsets 0, 2 and 3.
    memberWordOffset.assign(nCourses + 1, 0);
    for (int c = 0; c < nCourses; ++c) {
        const int electives =
            c < model.courseElectives.size() ? int(model.courseElectives.at(c).size()) : 0;
        memberWordOffset[c + 1] = memberWordOffset[c] + wordsFor(electives);
    }
    memberWords.assign(memberWordOffset[nCourses], 0);
    allowedOffset.assign(n + 1, 0);
    for (int a = 0; a < n; ++a)
        allowedOffset[a + 1] = allowedOffset[a] + int(model.activities.at(a).allowedCourses.size());
    // An allowed course whose electives do not name the activity keeps -1, and electiveEntry
    // passes that on.
    electivePosition.assign(allowedOffset[n], -1);
    for (int c = 0; c < nCourses && c < model.courseElectives.size(); ++c) {
        const QList<int>& electives = model.courseElectives.at(c);
        for (int entry = int(electives.size()) - 1; entry >= 0; --entry) {
            // Walked backwards, so an activity listed twice keeps its first entry.
            const int e = electives.at(entry);
            // The first match is taken, as in electiveEntry, so both use the same cell if a course
            // is allowed twice.
            const int i = int(model.activities.at(e).allowedCourses.indexOf(c));
            if (i >= 0)
                electivePosition[allowedOffset[e] + i] = entry;
        }
    }
    courseConflictWords.assign(wordsFor(n), 0);
    courseConflictCount = 0;
    forcedChanges.clear();
    weightOffset.assign(n + 1, 0);
    for (int a = 0; a < n; ++a)
        weightOffset[a + 1] = weightOffset[a] + int(model.activities.at(a).candidateSlots.size());
    displacementWeights.assign(weightOffset[n], 0);
    // Swapped out rather than cleared: a clear keeps the capacity an earlier
    // group's runs grew the ring to, up to the whole ring.
    std::vector<int>().swap(displacementRing);
    displacementRingPos = 0;
}

// Leaves activityOrder, orderPosition, sortKey, isFixed and the offset tables alone: they belong
// to the group, not to a single run.
void GeneratorState::resetRun()
{
    std::fill(teacherLines.begin(), teacherLines.end(), -1);
    std::fill(studentLines.begin(), studentLines.end(), -1);
    std::fill(roomLines.begin(), roomLines.end(), -1);
    std::fill(activityLine.begin(), activityLine.end(), -1);
    std::fill(activityCourse.begin(), activityCourse.end(), -1);
    std::fill(studentsInCourse.begin(), studentsInCourse.end(), 0);
    std::fill(locked.begin(), locked.end(), 0);
    std::fill(coursesInLine.begin(), coursesInLine.end(), 0);
    std::fill(memberWords.begin(), memberWords.end(), 0);
    std::fill(courseConflictWords.begin(), courseConflictWords.end(), 0);
    courseConflictCount = 0;
    forcedChanges.clear();
    std::fill(displacementWeights.begin(), displacementWeights.end(), 0);
    // Unlike allocateGroup this keeps the capacity, so the next run of the group can refill the
    // ring without growing it again.
    displacementRing.clear();
    displacementRingPos = 0;
}

// The old values come as arguments because the arrays already hold the new ones. A line or course
// of -1 on either side means that the activity was, or becomes, unplaced; that side is then
// skipped.
void GeneratorState::applyMove(int a, int oldLine, int newLine, int oldCourse, int newCourse)
{
    const activity& act = model.activities.at(a);
    // A change of course within the same line leaves the grids and coursesInLine as they are;
    // counts, bits and conflicts below still have to follow.
    if (oldLine != newLine) {
        if (act.isCourse) {
            GENERATOR_CHECK(act.student < 0);
            if (act.teacher >= 0) {
                if (oldLine >= 0)
                    teacherLine(act.teacher, oldLine) = -1;
                if (newLine >= 0)
                    teacherLine(act.teacher, newLine) = a;
            }
            if (act.room >= 0) {
                if (oldLine >= 0)
                    roomLine(act.room, oldLine) = -1;
                if (newLine >= 0)
                    roomLine(act.room, newLine) = a;
            }
            if (oldLine >= 0)
                --coursesInLine[oldLine];
            if (newLine >= 0)
                ++coursesInLine[newLine];
        } else {
            GENERATOR_CHECK(act.teacher < 0 && act.room < 0 && act.student >= 0);
            // In the extra line one cell stands for several activities of a student. Clearing it
            // can leave -1 while another one is still there, until syncDerived refills that line.
            if (oldLine >= 0)
                studentLine(act.student, oldLine) = -1;
            if (newLine >= 0)
                studentLine(act.student, newLine) = a;
        }
    }
    if (!act.isCourse) {
        // Adding before subtracting makes a change of line within one course come out even. The
        // line can stand for the course here because moveActivity admits -1 just for both
        // together.
        if (newLine >= 0) {
            GENERATOR_CHECK(newCourse >= 0);
            ++studentsInCourse[newCourse];
        }
        if (oldLine >= 0) {
            GENERATOR_CHECK(studentsInCourse[oldCourse] > 0);
            --studentsInCourse[oldCourse];
        }
        if (oldCourse != newCourse) {
            // The sum is a bit number across the whole vector: word offset 2 and entry 5 give bit
            // 133, which is bit 5 of word 2.
            if (const int entry = electiveEntry(a, oldCourse); entry >= 0)
                setBit(memberWords, memberWordOffset[oldCourse] * wordBits + entry, false);
            if (const int entry = electiveEntry(a, newCourse); entry >= 0)
                setBit(memberWords, memberWordOffset[newCourse] * wordBits + entry, true);
        }
        if (act.desiredCourse != -1) {
            // Worked out from the old values, as isCourseConflict sees just the new ones. A move
            // from one undesired course to another leaves bit and count unchanged.
            const bool wasConflict = oldLine >= 0 && oldCourse != act.desiredCourse;
            const bool isConflict = isCourseConflict(a);
            if (wasConflict != isConflict) {
                setBit(courseConflictWords, a, isConflict);
                courseConflictCount += isConflict ? 1 : -1;
            }
        }
    }
    // Without this test, a group without the extra line would match its conflictLine of -1 with
    // the -1 of an unplaced activity.
    if (conflictLine >= 0) {
        if (oldLine == conflictLine) {
            GENERATOR_CHECK(oldCourse == conflictCourse);
            extraLineActivities.removeOne(a);
        }
        if (newLine == conflictLine) {
            GENERATOR_CHECK(newCourse == conflictCourse);
            // Appending ignores the position order; syncDerived sorts the list before the next
            // step.
            extraLineActivities.append(a);
        }
    }
}

// Positions 0..k-1 must be placed, since their lines and courses are used as indices unchecked
// here; rebuildOccupancy checks this first.
void GeneratorState::rebuildDerived(int k)
{
    const int n = model.size();
    // Includes position k itself; the second test covers k == n, when no activity is left to
    // place.
    for (int p = 0; p <= k && p < n; ++p)
        locked[activityOrder[p]] = 0;
    std::fill(teacherLines.begin(), teacherLines.end(), -1);
    std::fill(studentLines.begin(), studentLines.end(), -1);
    std::fill(roomLines.begin(), roomLines.end(), -1);
    // Teachers, then students, then rooms, each in position order, so that a
    // cell two activities share holds the later one.
    for (int p = 0; p < k; ++p) {
        const int a = activityOrder[p];
        if (const int t = model.activities.at(a).teacher; t >= 0)
            teacherLine(t, activityLine[a]) = a;
    }
    for (int p = 0; p < k; ++p) {
        const int a = activityOrder[p];
        if (const int s = model.activities.at(a).student; s >= 0)
            studentLine(s, activityLine[a]) = a;
    }
    for (int p = 0; p < k; ++p) {
        const int a = activityOrder[p];
        if (const int r = model.activities.at(a).room; r >= 0)
            roomLine(r, activityLine[a]) = a;
    }
    std::fill(studentsInCourse.begin(), studentsInCourse.end(), 0);
    std::fill(coursesInLine.begin(), coursesInLine.end(), 0);
    std::fill(memberWords.begin(), memberWords.end(), 0);
    std::fill(courseConflictWords.begin(), courseConflictWords.end(), 0);
    courseConflictCount = 0;
    for (int p = 0; p < k; ++p) {
        const int a = activityOrder[p];
        if (model.activities.at(a).isCourse) {
            ++coursesInLine[activityLine[a]];
            continue;
        }
        ++studentsInCourse[activityCourse[a]];
        if (const int entry = electiveEntry(a, activityCourse[a]); entry >= 0)
            setBit(memberWords, memberWordOffset[activityCourse[a]] * wordBits + entry, true);
        if (isCourseConflict(a)) {
            setBit(courseConflictWords, a, true);
            ++courseConflictCount;
        }
    }
    extraLineActivities.clear();
    for (int p = 0; p < k; ++p) {
        const int a = activityOrder[p];
        if (activityLine[a] == conflictLine) {
            GENERATOR_CHECK(activityCourse[a] == conflictCourse);
            extraLineActivities.append(a);
        }
    }
    // The rebuild has already taken in the forced placement; applying its entries later would
    // count those moves twice.
    forcedChanges.clear();
}

void GeneratorState::syncDerived(int k)
{
    // An activity may stand in the list at most once. Each entry is applied towards the final
    // placement, so a second one would count the activity in its course again.
    for (const UndoEntry& change : forcedChanges)
        applyMove(change.activity, change.line, activityLine[change.activity], change.course,
                  activityCourse[change.activity]);
    forcedChanges.clear();
    // Locked during the last step: its own activity, now just before k, and
    // activities its search moved, all of them in the undo log.
    if (k > 0)
        locked[activityOrder[k - 1]] = 0;
    const SearchState& s = searchState;
    for (int i = 0; i < s.undoCount; ++i)
        locked[s.undoLog[i].activity] = 0;
    if (conflictLine < 0)
        return;
    // The extra line in position order, and each student's cell there holding
    // the student's latest activity in it, as a rebuild leaves them.
    std::sort(extraLineActivities.begin(), extraLineActivities.end(),
              [this](int x, int y) { return orderPosition[x] < orderPosition[y]; });
    // Cells of students who have left the extra line must be emptied too, so the whole line is
    // cleared before the list fills it.
    for (int student = 0; student < int(model.students.size()); ++student)
        studentLine(student, conflictLine) = -1;
    for (const int a : extraLineActivities)
        studentLine(model.activities.at(a).student, conflictLine) = a;
}

void allocateGroupTables()
{
    GeneratorState& g = generatorState;
    g.allocateGroup();
    // Needs the model and the per-group values in place. With lineCount -1 slotCount is negative,
    // hence the lower bound of 0.
    searchState.allocate(g.model.size(), std::max(g.slotCount(), 0));
}

void moveActivity(int a, int oldLine, int newLine, int oldCourse, int newCourse)
{
    GeneratorState& g = generatorState;
    // Outdated old values would clear the cells of another line and lower the count of another
    // course.
    GENERATOR_CHECK(g.activityLine[a] == oldLine && g.activityCourse[a] == oldCourse);
    GENERATOR_CHECK((newLine == -1) == (newCourse == -1));
    // Both arrays change before applyMove, which reads the new placement through isCourseConflict.
    g.activityLine[a] = newLine;
    g.activityCourse[a] = newCourse;
    g.applyMove(a, oldLine, newLine, oldCourse, newCourse);
}

// The same state gives the same sequence. From state 1 the next state is 270369, so random(10)
// returns 9.
int random(int n)
{
    GENERATOR_CHECK(n >= 1);
    quint32 x = randomState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    randomState = x;
    // The remainder is taken unsigned and converted afterwards; a large state converted first
    // could give a negative result.
    return int(x % quint32(n));
}

void debugPrintActivities(int count)
{
    const GeneratorState& g = generatorState;
    std::fputs("\n", stdout);
    std::fflush(stdout);
    for (int i = 0; i < count; ++i) {
        const activity& act = g.model.activities.at(i);
        std::printf("iActivity: %d   teacher: %d   student: %d   timeslot: %d   course: %d\n", i,
                    act.teacher, act.student, g.activityLine[i], g.activityCourse[i]);
        // Flushed line by line, so that the output up to a sudden end of the program is not lost.
        std::fflush(stdout);
    }
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

void resetRunState()
{
    generatorState.resetRun();
    searchState.resetRun();
    qDebug() << "Asserts enabled";
}

void rebuildOccupancy(int k)
{
    GeneratorState& g = generatorState;
    const int n = g.model.size();
    // rebuildDerived clears locks up to position k, so a lock further back would survive it.
    for (int p = k + 1; p < n; ++p)
        GENERATOR_CHECK(!g.locked[g.activityOrder[p]]);
    for (int p = 0; p < n; ++p) {
        const int a = g.activityOrder[p];
        // The check expands to a single expression and can therefore stand without braces between
        // if and else.
        if (p < k)
            GENERATOR_CHECK(g.activityLine[a] >= 0 && g.activityCourse[a] >= 0);
        else
            GENERATOR_CHECK(g.activityLine[a] < 0 && g.activityCourse[a] < 0);
    }
    g.rebuildDerived(k);
}

void syncOccupancy(int k)
{
    GeneratorState& g = generatorState;
    // Looks at position k alone to stay cheap; that the positions before it are placed and those
    // after it are not is left to the caller. For k equal to the group's size there is nothing to
    // look at.
    if (k < g.model.size()) {
        const int a = g.activityOrder[k];
        GENERATOR_CHECK(g.activityLine[a] < 0 && g.activityCourse[a] < 0);
    }
    g.syncDerived(k);
}

// Call it while x still sits in the slot it is being driven from, because the weight is found
// through the current placement.
void recordDisplacement(int x)
{
    GeneratorState& g = generatorState;
    const int weight = g.currentWeightIndex(x);
    ++g.displacementWeights[weight];
    const int p = g.displacementRingPos;
    if (p < int(g.displacementRing.size())) {
        // The oldest record leaves the window and takes back its share of the weight. The new one
        // was added first, so a repeat of the same pair nets to zero.
        if (const int old = g.displacementRing[p]; old >= 0) {
            GENERATOR_CHECK(g.displacementWeights[old] >= 1);
            --g.displacementWeights[old];
        }
        g.displacementRing[p] = weight;
    } else {
        g.displacementRing.push_back(weight);
    }
    g.displacementRingPos = (p + 1) % GeneratorLimits::displacementRecords;
}
