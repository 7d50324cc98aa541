#pragma once

#include <QDateTime>

// The program's one source of time: the current date and time for the
// backup, dataset creation dates and logs, and a monotonic millisecond count
// for elapsed times such as the generator's restart time limit. Tests install
// a clock of their own to set "today" or to let time pass without waiting.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    // Milliseconds on a monotonic scale with an arbitrary origin.
    virtual qint64 monotonicMs() const = 0;

    static const Clock& instance();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void install(const Clock* clock);
};
