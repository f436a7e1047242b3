#pragma once

#include <optional>

namespace analytics {

// The analytics service an event goes to.
enum class AnalyticsServiceType { google = 0 };

inline std::optional<AnalyticsServiceType> analyticsServiceTypeFromRaw(int raw)
{
    if (raw == static_cast<int>(AnalyticsServiceType::google))
        return AnalyticsServiceType::google;
    return std::nullopt;
}

} // namespace analytics
