#pragma once

#include "seams/RandomSource.h"

#include <QList>

// The test form of the example generator's random source, installed while
// it lives. It hands out the scripted values in order; once they are used
// up it either goes on with a fixed pseudo-random sequence (withFallback)
// or counts the overrun, which a test then reports as a wrong draw order.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(const QList<quint32>& values = {}, bool withFallback = false);
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    quint32 generate() override;

    int draws() const { return m_draws; }
    int remaining() const { return int(m_values.size()); }
    // Draws taken beyond the script without a fallback.
    int overrun() const { return m_overrun; }

private:
    QList<quint32> m_values;
    bool m_withFallback;
    quint32 m_state = 2463534242u;
    int m_draws = 0;
    int m_overrun = 0;
};
