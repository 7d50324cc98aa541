/*
 * Stands in for the program's clock while it lives; time moves only when a test moves it.
 */
#include "support/TestClock.h"

TestClock::TestClock(const QDateTime& start) : m_now(start)
{
    Clock::install(this);
}

TestClock::~TestClock()
{
    Clock::install(nullptr);
}

void TestClock::advanceMs(qint64 ms)
{
    m_now = m_now.addMSecs(ms);
    m_monotonic += ms;
}
