#include "support/ScriptedRandom.h"

ScriptedRandom::ScriptedRandom(const QList<quint32>& values, bool withFallback)
    : m_values(values), m_withFallback(withFallback)
{
    RandomSource::install(this);
}

ScriptedRandom::~ScriptedRandom()
{
    RandomSource::install(nullptr);
}

quint32 ScriptedRandom::generate()
{
    ++m_draws;
    if (!m_values.isEmpty())
        return m_values.takeFirst();
    if (!m_withFallback)
        ++m_overrun;
    // Counting on keeps a pick loop moving through the pool even after an
    // overrun, so a wrong draw order fails instead of hanging.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_withFallback ? m_state : quint32(m_overrun);
}
