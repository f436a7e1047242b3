#pragma once

#include <optional>
#include <vector>

#include "preferences/automation/FrequencyStep.h"

namespace preferences {

// The 17 intervals the frequency slider offers, from 1 minute to 8 hours.
class FrequencySteps {
public:
    FrequencySteps() = delete;

    static constexpr double kFallbackInterval = 14400;
    // A stored interval matches a step when it is closer than this.
    static constexpr double kMatchTolerance = 10;

    static const std::vector<FrequencyStep>& all();
    static int count() { return int(all().size()); }
    static std::optional<FrequencyStep> step(int index);
    // The first step within the tolerance of the interval, or none (a NaN interval matches none).
    static std::optional<int> indexMatching(double interval);
    // Where the slider shows a stored interval: its matching step, else the middle (40 minutes).
    static int displayIndex(double interval);
    // What choosing a step stores: its seconds, or the fallback for an index out of range.
    static double intervalForIndex(int index);
};

} // namespace preferences
