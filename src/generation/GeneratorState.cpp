#include "generation/GeneratorState.h"

#include "generation/DisplacementSearch.h"
#include "generation/GenerationData.h"

#include <QDebug>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

GeneratorState generatorState;
quint32 randomState = 1;

void generatorCheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "Internal error of the line generator: %s (%s:%d)\n", condition, file,
                 line);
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

int GeneratorState::currentWeightIndex(int a) const
{
    const QList<int>& candidateSlots = model.activities.at(a).candidateSlots;
    const int slot = slotOf(activityCourse[a], activityLine[a]);
    const auto it = std::lower_bound(candidateSlots.begin(), candidateSlots.end(), slot);
    GENERATOR_CHECK(it != candidateSlots.end() && *it == slot);
    return weightOffset[a] + int(it - candidateSlots.begin());
}

void allocateGroupTables()
{
    GeneratorState& g = generatorState;
    const int n = g.model.size();
    const int lines = std::max(g.lineCount, 0);
    g.isFixed.assign(n, 0);
    g.sortKey.assign(n, 0);
    g.activityOrder.resize(n);
    g.orderPosition.resize(n);
    for (int k = 0; k < n; ++k) {
        g.activityOrder[k] = k;
        g.orderPosition[k] = k;
    }
    g.activityLine.assign(n, -1);
    g.activityCourse.assign(n, -1);
    g.teacherLines.assign(g.model.teachers.size() * lines, -1);
    g.roomLines.assign(g.model.rooms.size() * lines, -1);
    g.studentLines.assign(g.model.students.size() * lines, -1);
    g.studentsInCourse.assign(std::max(n, g.nCourses + 1), 0);
    g.extraLineActivities.clear();
    g.locked.assign(n, 0);
    g.weightOffset.assign(n + 1, 0);
    for (int a = 0; a < n; ++a)
        g.weightOffset[a + 1] =
            g.weightOffset[a] + int(g.model.activities.at(a).candidateSlots.size());
    g.displacementWeights.assign(g.weightOffset[n], 0);
    // Swapped out rather than cleared: a clear keeps the capacity an earlier
    // group's runs grew the ring to, up to the whole ring.
    std::vector<int>().swap(g.displacementRing);
    g.displacementRingPos = 0;
    allocateSearchTables(n, std::max(g.slotCount(), 0));
}

void moveActivity(int a, int oldLine, int newLine, int oldCourse, int newCourse)
{
    GeneratorState& g = generatorState;
    const activity& act = g.model.activities.at(a);
    GENERATOR_CHECK(g.activityLine[a] == oldLine && g.activityCourse[a] == oldCourse);
    GENERATOR_CHECK((newLine == -1) == (newCourse == -1));
    g.activityLine[a] = newLine;
    g.activityCourse[a] = newCourse;
    if (oldLine != newLine) {
        if (act.isCourse) {
            GENERATOR_CHECK(act.student < 0);
            if (act.teacher >= 0) {
                if (oldLine >= 0)
                    g.teacherLine(act.teacher, oldLine) = -1;
                if (newLine >= 0)
                    g.teacherLine(act.teacher, newLine) = a;
            }
            if (act.room >= 0) {
                if (oldLine >= 0)
                    g.roomLine(act.room, oldLine) = -1;
                if (newLine >= 0)
                    g.roomLine(act.room, newLine) = a;
            }
        } else {
            GENERATOR_CHECK(act.teacher < 0 && act.room < 0 && act.student >= 0);
            if (oldLine >= 0)
                g.studentLine(act.student, oldLine) = -1;
            if (newLine >= 0)
                g.studentLine(act.student, newLine) = a;
        }
    }
    if (!act.isCourse) {
        if (newLine >= 0) {
            GENERATOR_CHECK(newCourse >= 0);
            ++g.studentsInCourse[newCourse];
        }
        if (oldLine >= 0) {
            GENERATOR_CHECK(g.studentsInCourse[oldCourse] > 0);
            --g.studentsInCourse[oldCourse];
        }
    }
    if (g.conflictLine >= 0) {
        if (oldLine == g.conflictLine) {
            GENERATOR_CHECK(oldCourse == g.conflictCourse);
            g.extraLineActivities.removeOne(a);
        }
        if (newLine == g.conflictLine) {
            GENERATOR_CHECK(newCourse == g.conflictCourse);
            g.extraLineActivities.append(a);
        }
    }
}

int random(int n)
{
    GENERATOR_CHECK(n >= 1);
    quint32 x = randomState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    randomState = x;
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
        std::fflush(stdout);
    }
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

void resetRunState()
{
    GeneratorState& g = generatorState;
    std::fill(g.teacherLines.begin(), g.teacherLines.end(), -1);
    std::fill(g.studentLines.begin(), g.studentLines.end(), -1);
    std::fill(g.roomLines.begin(), g.roomLines.end(), -1);
    std::fill(g.activityLine.begin(), g.activityLine.end(), -1);
    std::fill(g.activityCourse.begin(), g.activityCourse.end(), -1);
    std::fill(g.studentsInCourse.begin(), g.studentsInCourse.end(), 0);
    std::fill(g.locked.begin(), g.locked.end(), 0);
    searchState.impossibleFlag = false;
    std::fill(g.displacementWeights.begin(), g.displacementWeights.end(), 0);
    g.displacementRing.clear();
    g.displacementRingPos = 0;
    qDebug() << "Asserts enabled";
}

void rebuildOccupancy(int k)
{
    GeneratorState& g = generatorState;
    const int n = g.model.size();
    for (int p = 0; p <= k && p < n; ++p)
        g.locked[g.activityOrder[p]] = 0;
    for (int p = k + 1; p < n; ++p)
        GENERATOR_CHECK(!g.locked[g.activityOrder[p]]);
    for (int p = 0; p < n; ++p) {
        const int a = g.activityOrder[p];
        if (p < k)
            GENERATOR_CHECK(g.activityLine[a] >= 0 && g.activityCourse[a] >= 0);
        else
            GENERATOR_CHECK(g.activityLine[a] < 0 && g.activityCourse[a] < 0);
    }
    std::fill(g.teacherLines.begin(), g.teacherLines.end(), -1);
    std::fill(g.studentLines.begin(), g.studentLines.end(), -1);
    std::fill(g.roomLines.begin(), g.roomLines.end(), -1);
    // Teachers, then students, then rooms, each in position order, so that a
    // cell two activities share holds the later one.
    for (int p = 0; p < k; ++p) {
        const int a = g.activityOrder[p];
        if (const int t = g.model.activities.at(a).teacher; t >= 0)
            g.teacherLine(t, g.activityLine[a]) = a;
    }
    for (int p = 0; p < k; ++p) {
        const int a = g.activityOrder[p];
        if (const int s = g.model.activities.at(a).student; s >= 0)
            g.studentLine(s, g.activityLine[a]) = a;
    }
    for (int p = 0; p < k; ++p) {
        const int a = g.activityOrder[p];
        if (const int r = g.model.activities.at(a).room; r >= 0)
            g.roomLine(r, g.activityLine[a]) = a;
    }
    std::fill(g.studentsInCourse.begin(), g.studentsInCourse.end(), 0);
    for (int p = 0; p < k; ++p) {
        const int a = g.activityOrder[p];
        if (!g.model.activities.at(a).isCourse)
            ++g.studentsInCourse[g.activityCourse[a]];
    }
    g.extraLineActivities.clear();
    for (int p = 0; p < k; ++p) {
        const int a = g.activityOrder[p];
        if (g.activityLine[a] == g.conflictLine) {
            GENERATOR_CHECK(g.activityCourse[a] == g.conflictCourse);
            g.extraLineActivities.append(a);
        }
    }
}

void recordDisplacement(int x)
{
    GeneratorState& g = generatorState;
    const int weight = g.currentWeightIndex(x);
    ++g.displacementWeights[weight];
    const int p = g.displacementRingPos;
    if (p < int(g.displacementRing.size())) {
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
