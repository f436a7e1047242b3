#pragma once

#include <QDateTime>

#include <optional>

namespace windows {

// The promotion settings the free-space checker reads: the interval between real checks and
// the date of the last warning. The promotion module wires its own.
class FreeSpaceCheckerSettings {
public:
    virtual ~FreeSpaceCheckerSettings() = default;
    // Seconds.
    virtual double timeBetweenRealDiskChecks() const = 0;
    virtual std::optional<QDateTime> lastLackOfSpaceWarningDate() const = 0;
    virtual void setNowAsLastLackOfSpaceWarningDate() = 0;
};

} // namespace windows
