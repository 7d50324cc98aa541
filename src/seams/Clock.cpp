/*
 * Hands out the installed clock, or a system clock that is created on first use.
 */
#include "seams/Clock.h"

#include <QElapsedTimer>

namespace {

class SystemClock : public Clock {
public:
    // elapsed() is undefined on a timer that was never started.
    SystemClock() { timer.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override { return timer.elapsed(); }

private:
    QElapsedTimer timer;
};

const Clock* installedClock = nullptr;

} // namespace

const Clock& Clock::instance()
{
    static SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

void Clock::install(const Clock* clock)
{
    installedClock = clock;
}
