#pragma once

#include <QDateTime>

#include <atomic>

namespace platform {

// Time as seen by timed rules. Code that waits or compares dates takes a Clock so tests can
// drive time by hand instead of sleeping.
class Clock {
public:
    virtual ~Clock();
    // Wall time, seconds since 1970-01-01 UTC.
    virtual double now() const = 0;
    // Steady time in seconds from an arbitrary origin; never goes back.
    virtual double monotonic() const = 0;

    QDateTime currentDateTime() const;

    // The real clock, shared by everything that is not given another one.
    static Clock& system();
};

class SystemClock final : public Clock {
public:
    double now() const override;
    double monotonic() const override;
};

// A clock that moves only when told to. Thread-safe.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double startWallTime = 1'700'000'000.0);
    double now() const override;
    double monotonic() const override;

    void advance(double seconds);
    void setNow(double wallTime);

private:
    std::atomic<double> m_wall;
    std::atomic<double> m_steady{0.0};
};

} // namespace platform
