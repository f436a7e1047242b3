#pragma once

namespace diskaccess {

// Told on the main queue when the poll sees access granted. May be told more than once when the
// main queue was busy for longer than one tick; owners close their screen on the first call.
class ZTDiskAccessTimerDelegate {
public:
    virtual ~ZTDiskAccessTimerDelegate() = default;
    virtual void diskAccessTimerDidDetectAccess() = 0;
};

} // namespace diskaccess
