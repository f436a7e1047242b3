/*
 * Supplies wall and steady time in seconds, either from the standard library's clocks or from two
 * atomics that a caller moves by hand.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace platform {

Clock::~Clock() = default;

QDateTime Clock::currentDateTime() const
{
    // The part below a millisecond is cut off: 1.2345 seconds gives 1234 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(now() * 1000.0), Qt::UTC);
}

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

double SystemClock::now() const
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::monotonic() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

ManualClock::ManualClock(double startWallTime) : m_wall(startWallTime) {}

double ManualClock::now() const
{
    return m_wall.load();
}

double ManualClock::monotonic() const
{
    return m_steady.load();
}

void ManualClock::advance(double seconds)
{
    // Ignoring negative steps keeps monotonic() from going back.
    if (seconds <= 0)
        return;
    // Both move together; each addition is a CAS loop because atomic<double> has no fetch_add here.
    for (double w = m_wall.load(); !m_wall.compare_exchange_weak(w, w + seconds);) {}
    for (double s = m_steady.load(); !m_steady.compare_exchange_weak(s, s + seconds);) {}
}

void ManualClock::setNow(double wallTime)
{
    // Steady time stays put, as when the system's date is changed.
    m_wall.store(wallTime);
}

} // namespace platform
