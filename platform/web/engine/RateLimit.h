#pragma once

#include <QtGlobal>

#include <algorithm>

namespace ui {

// A token bucket: up to `burst` pass at once, then `perSecond` on average; the rest are
// dropped, not queued. Time is a monotonic clock's milliseconds, given by the caller.
class RateLimit {
public:
    RateLimit(int perSecond, int burst) : m_perSecond(perSecond), m_burst(burst), m_tokens(burst) {}

    // Whether one more may pass at `nowMs`.
    bool take(qint64 nowMs)
    {
        if (m_last >= 0 && nowMs > m_last)
            m_tokens = std::min(double(m_burst), m_tokens + double(nowMs - m_last) * m_perSecond / 1000.0);
        m_last = std::max(m_last, nowMs);
        if (m_tokens < 1)
            return false;
        m_tokens -= 1;
        return true;
    }

private:
    const int m_perSecond;
    const int m_burst;
    double m_tokens;
    qint64 m_last = -1;
};

} // namespace ui
