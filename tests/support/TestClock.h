#pragma once

#include "seams/Clock.h"

// A clock whose time the test sets; installed while it lives.
class TestClock : public Clock {
public:
    explicit TestClock(const QDateTime& start = QDateTime(QDate(2026, 12, 27), QTime(10, 0, 0)));
    ~TestClock() override;

    QDateTime now() const override { return m_now; }
    qint64 monotonicMs() const override { return m_monotonic; }

    void setNow(const QDateTime& now) { m_now = now; }
    // Moves both the date-time and the monotonic time on.
    void advanceMs(qint64 ms);

private:
    QDateTime m_now;
    qint64 m_monotonic = 0;
};
