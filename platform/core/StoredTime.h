#pragma once

#include <QDateTime>

namespace platform {

// Stored moments compared with the clock. A clock set back after a moment was stored leaves it
// in the future; that is clock skew, and the moment then counts as now.
struct StoredTime {
    // Whether a stored past moment (a last check, a last warning) lies ahead of the clock.
    static bool isAhead(const QDateTime& stored, const QDateTime& now);
    // Seconds from a stored past moment to now; 0 when it lies ahead.
    static double secondsSince(const QDateTime& stored, const QDateTime& now);
    // Whether a deadline set at most `delay` seconds ahead of the clock of its day lies farther
    // ahead: the clock went back since it was set, and the deadline counts as reached.
    static bool isBeyondItsDelay(const QDateTime& deadline, const QDateTime& now, double delay);
};

} // namespace platform
