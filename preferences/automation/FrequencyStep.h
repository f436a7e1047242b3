#pragma once

#include <optional>

namespace preferences {

// One step of the automatic free-up interval: minutes only, or hours with an explicit minute part.
struct FrequencyStep {
    std::optional<int> hours;
    std::optional<int> minutes;

    double seconds() const { return hours.value_or(0) * 3600.0 + minutes.value_or(0) * 60.0; }
};

} // namespace preferences
