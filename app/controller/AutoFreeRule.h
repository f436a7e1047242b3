#pragma once

#include <optional>

namespace app {

// When an automatic free-up starts. Every condition must hold; comparisons are in double.
struct AutoFreeRule {
    bool enabled = false;
    double frequency = 0; // seconds
    long long ticksSinceLastAttempt = 0;
    double secondsSinceLastAttempt = 0;
    double freeShare = 1; // free pages / total pages
    double memoryUsageLimit = 0.8;
    std::optional<double> cpuUsage; // the last one-second sample
    double cpuUsageLimit = 0.2;
    bool purging = false;

    bool shouldStart() const
    {
        if (purging || !enabled || !(frequency > 0))
            return false;
        if (!(double(ticksSinceLastAttempt) >= frequency) || !(secondsSinceLastAttempt > frequency))
            return false;
        if (!(freeShare < 1.0 - memoryUsageLimit))
            return false;
        return cpuUsage.has_value() && *cpuUsage < cpuUsageLimit;
    }
};

} // namespace app
