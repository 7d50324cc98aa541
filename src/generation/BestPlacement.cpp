/*
 * Copies order, lines and courses out of generatorState and writes them back, then rebuilds what
 * depends on them.
 */
#include "generation/BestPlacement.h"

#include "generation/GeneratorState.h"

#include <algorithm>

void BestPlacement::keep()
{
    if (!m_live)
        return;
    const GeneratorState& g = generatorState;
    m_order = g.activityOrder;
    m_line = g.activityLine;
    m_course = g.activityCourse;
    m_live = false;
}

void BestPlacement::restore()
{
    // A best placement that is still live has no copy yet and would be overwritten by older
    // vectors.
    keep();
    GeneratorState& g = generatorState;
    if (m_placed > 0) {
        g.activityOrder = m_order;
        g.activityLine = m_line;
        g.activityCourse = m_course;
        // orderPosition is the inverse of activityOrder: order 2, 0, 1 gives positions 1, 2, 0.
        for (int p = 0; p < int(g.activityOrder.size()); ++p)
            g.orderPosition[g.activityOrder[p]] = p;
    } else {
        std::fill(g.activityLine.begin(), g.activityLine.end(), -1);
        std::fill(g.activityCourse.begin(), g.activityCourse.end(), -1);
    }
    std::fill(g.locked.begin(), g.locked.end(), 0);
    rebuildOccupancy(m_placed);
}
