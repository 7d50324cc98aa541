#include "generation/DisplacementSearch.h"

#include "generation/GeneratorState.h"
#include "generation/SearchState.h"
#include "generation/SlotEvaluation.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <tuple>

namespace {

constexpr int retryPasses = 1000;
// Deepest depth that tries the next slot after a failed attempt.
constexpr int lastRetryingDepth = 3;

int* slotOrderRow(int depth)
{
    return searchState.slotOrder.data() + depth * searchState.slotCount;
}

// Copies and shuffles the candidate entries, then evaluates them in that order
// until one is free. Returns the free slot, or -1 when none is.
int evaluationPass(int a, int depth)
{
    const QList<int>& candidateSlots = generatorState.model.activities.at(a).candidateSlots;
    const int n = int(candidateSlots.size());
    int* order = slotOrderRow(depth);
    std::copy(candidateSlots.begin(), candidateSlots.end(), order);
    shuffleSlots(order, n);
    for (int i = 0; i < n; ++i) {
        evaluateSlot(a, order[i], depth);
        if (searchState.countAt(depth, order[i]) == 0)
            return order[i];
    }
    return -1;
}

// Ascending conflict count; slots of equal count in the reverse of their
// shuffled order. The key is explicit, so no tie is left to the sort.
void orderByConflicts(int depth, int n)
{
    int* order = slotOrderRow(depth);
    static std::vector<std::tuple<int, int, int>> keyed; // count, -position, slot
    keyed.resize(n);
    for (int i = 0; i < n; ++i)
        keyed[i] = {searchState.countAt(depth, order[i]), -i, order[i]};
    std::sort(keyed.begin(), keyed.end());
    for (int i = 0; i < n; ++i)
        order[i] = std::get<2>(keyed[i]);
    for (int i = 1; i < n; ++i)
        GENERATOR_CHECK(searchState.countAt(depth, order[i - 1]) <=
                        searchState.countAt(depth, order[i]));
}

bool allImpossible(int depth, int n)
{
    return n == 0 ||
           searchState.countAt(depth, slotOrderRow(depth)[0]) == GeneratorLimits::impossible;
}

void takeSlot(int a, int slot)
{
    GeneratorState& g = generatorState;
    SearchState& s = searchState;
    GENERATOR_CHECK(s.undoCount < int(s.undoLog.size()));
    s.undoLog[s.undoCount++] = {a, g.activityLine[a], g.activityCourse[a]};
    moveActivity(a, g.activityLine[a], slot % g.lineCount, g.activityCourse[a], slot / g.lineCount);
}

// The slot the run loop forces the activity into when the search fails: the
// least displaced occupants first, then ties drawn at random.
void chooseDisplacementSlot(int n)
{
    const GeneratorState& g = generatorState;
    SearchState& s = searchState;
    const int* order = slotOrderRow(0);
    static std::vector<int> candidates;
    candidates.clear();
    bool anyListed = false;
    for (int i = 0; i < n; ++i) {
        const int slot = order[i];
        if (!s.conflictsAt(0, slot).empty())
            anyListed = true;
        const int count = s.countAt(0, slot);
        if (count >= 1 && count < GeneratorLimits::impossible) {
            if (int(s.conflictsAt(0, slot).size()) != count) {
                qDebug() << "not the same. BUG!!!";
                GENERATOR_CHECK(int(s.conflictsAt(0, slot).size()) == count);
            }
            candidates.push_back(slot);
        }
    }
    if (candidates.empty()) {
        if (allImpossible(0, n)) {
            qDebug() << "impossible";
            s.impossibleFlag = true;
        }
    } else {
        // Per candidate: the smallest weight of its occupants, the sum of
        // their weights, their number and the earliest placement position.
        using Key = std::tuple<int, int, int, int>;
        static std::vector<Key> keys;
        keys.clear();
        for (const int slot : candidates) {
            int smallest = 2000000000;
            int sum = 0;
            int position = g.model.size();
            for (const int x : s.conflictsAt(0, slot)) {
                const int w = g.currentWeight(x);
                smallest = std::min(smallest, w);
                sum += std::max(w, 0);
                position = std::min(position, g.orderPosition[x]);
            }
            keys.emplace_back(smallest, sum, s.countAt(0, slot), position);
        }
        const Key best = *std::min_element(keys.begin(), keys.end());
        static std::vector<int> equal;
        equal.clear();
        for (int i = 0; i < int(candidates.size()); ++i) {
            if (keys[i] == best)
                equal.push_back(candidates[i]);
        }
        const int j = equal[random(int(equal.size()))];
        s.chosenCourse = j / g.lineCount;
        s.chosenLine = j % g.lineCount;
        const std::vector<int>& list = s.conflictsAt(0, j);
        s.lastDisplaced = QList<int>(list.begin(), list.end());
    }
    if (!anyListed)
        qDebug() << "This is a critical bug!";
    if (!s.swapPlaced && s.lastDisplaced.isEmpty())
        qDebug() << "Problem ???";
}

// The extra line's order and its student cells as an attempt found them;
// taking members out and putting them back would otherwise reorder the list
// and change which member a later draw picks.
struct ExtraLineSnapshot {
    std::vector<int> members;
    std::vector<std::pair<int, int>> studentCells;

    void take()
    {
        const GeneratorState& g = generatorState;
        members.assign(g.extraLineActivities.begin(), g.extraLineActivities.end());
        studentCells.clear();
        for (const int a : members) {
            const int student = g.model.activities.at(a).student;
            studentCells.emplace_back(student, g.studentLine(student, g.conflictLine));
        }
    }
    void restore() const
    {
        GeneratorState& g = generatorState;
        g.extraLineActivities.resize(qsizetype(members.size()));
        std::copy(members.begin(), members.end(), g.extraLineActivities.begin());
        for (const auto& [student, cell] : studentCells)
            g.studentLine(student, g.conflictLine) = cell;
    }
};

// One snapshot per depth, reused by every attempt at that depth.
std::array<ExtraLineSnapshot, GeneratorLimits::maxDepth> extraLineSnapshots;

void rollBack(int a, int remembered)
{
    GeneratorState& g = generatorState;
    SearchState& s = searchState;
    while (s.undoCount > remembered) {
        const UndoEntry entry = s.undoLog[--s.undoCount];
        if (entry.activity != a)
            g.locked[entry.activity] = 0;
        moveActivity(entry.activity, g.activityLine[entry.activity], entry.line,
                     g.activityCourse[entry.activity], entry.course);
    }
}

// Moves the occupants of the slot out and the activity in, then places each
// occupant one depth deeper. False (with everything undone) when one of them
// finds no place.
bool attemptSlot(int a, int slot, int depth)
{
    GeneratorState& g = generatorState;
    SearchState& s = searchState;
    const std::vector<int>& list = s.conflictsAt(depth, slot);
    const int remembered = s.undoCount;
    ExtraLineSnapshot& extraLine = extraLineSnapshots[depth];
    if (g.conflictLine >= 0)
        extraLine.take();
    GENERATOR_CHECK(int(list.size()) == s.countAt(depth, slot));
    GENERATOR_CHECK(s.undoCount + int(list.size()) + 1 <= int(s.undoLog.size()));
    for (const int x : list) {
        GENERATOR_CHECK(!g.isBlocker(x) && g.activityLine[x] >= 0 && g.activityCourse[x] >= 0);
        s.undoLog[s.undoCount++] = {x, g.activityLine[x], g.activityCourse[x]};
        moveActivity(x, g.activityLine[x], -1, g.activityCourse[x], -1);
    }
    takeSlot(a, slot);
    for (const int x : list)
        g.locked[x] = 1;
    s.swapPlaced = false;
    for (const int x : list) {
        randomSwap(x, depth + 1);
        if (!s.swapPlaced) {
            rollBack(a, remembered);
            if (g.conflictLine >= 0)
                extraLine.restore();
            for (const int y : list)
                GENERATOR_CHECK(g.activityLine[y] >= 0 && !g.locked[y] && !g.isFixed[y]);
            return false;
        }
        s.swapPlaced = false;
    }
    for (const int x : list)
        GENERATOR_CHECK(g.activityLine[x] >= 0 && g.activityCourse[x] >= 0);
    s.swapPlaced = true;
    return true;
}

} // namespace

void shuffleSlots(int* entries, int n)
{
    for (int k = 0; k < n; ++k)
        std::swap(entries[k], entries[k + random(n - k)]);
}

void randomSwap(int a, int depth)
{
    GeneratorState& g = generatorState;
    SearchState& s = searchState;
    if (depth >= GeneratorLimits::maxDepth)
        return;
    if (depth == 0) {
        s.lastDisplaced.clear();
        s.chosenLine = -1;
        s.chosenCourse = -1;
    }
    if (s.swapCallCount >= g.callLimit)
        return;
    ++s.swapCallCount;
    GENERATOR_CHECK(g.locked[a] && g.activityCourse[a] < 0);
    GENERATOR_CHECK(g.activityLine[a] < 0 || g.isFixed[a]);
    const int n = int(g.model.activities.at(a).candidateSlots.size());
    for (int pass = 1;; ++pass) {
        if (const int free = evaluationPass(a, depth); free >= 0) {
            takeSlot(a, free);
            s.swapPlaced = true;
            return;
        }
        orderByConflicts(depth, n);
        if (depth > 0 || !allImpossible(depth, n))
            break;
        if (pass == retryPasses) {
            qDebug() << "Max reties";
            break;
        }
        qDebug() << "need to retires";
    }
    if (depth == 0)
        chooseDisplacementSlot(n);
    const int* order = slotOrderRow(depth);
    for (int i = 0; i < n; ++i) {
        const int slot = order[i];
        if (s.countAt(depth, slot) == GeneratorLimits::impossible)
            break;
        if (depth == GeneratorLimits::maxDepth - 1 || s.swapCallCount >= g.callLimit) {
            s.swapPlaced = false;
            break;
        }
        if (attemptSlot(a, slot, depth))
            return;
        if (depth > lastRetryingDepth)
            break;
    }
    if (depth == 0 && s.lastDisplaced.isEmpty())
        qDebug() << "Problem at End of randomSwap";
    s.swapPlaced = false;
}

void placeAtTopLevel(int a)
{
    SearchState& s = searchState;
    s.swapPlaced = false;
    generatorState.locked[a] = 1;
    s.undoCount = 0;
    s.swapCallCount = 0;
    randomSwap(a, 0);
}
