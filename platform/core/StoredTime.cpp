#include "platform/core/StoredTime.h"

namespace platform {

bool StoredTime::isAhead(const QDateTime& stored, const QDateTime& now)
{
    return stored > now;
}

double StoredTime::secondsSince(const QDateTime& stored, const QDateTime& now)
{
    return isAhead(stored, now) ? 0.0 : double(stored.msecsTo(now)) / 1000.0;
}

bool StoredTime::isBeyondItsDelay(const QDateTime& deadline, const QDateTime& now, double delay)
{
    return double(now.msecsTo(deadline)) / 1000.0 > delay;
}

} // namespace platform
