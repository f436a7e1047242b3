#pragma once

#include <optional>

namespace alerts {

// Where the third response button goes: next to the others, or at the left of the button row.
enum class ZTCustomAlertWindowLayoutType { thirdButtonGrouped = 1, thirdButtonAtLeft = 2 };

inline std::optional<ZTCustomAlertWindowLayoutType> layoutTypeFromRawValue(long long raw)
{
    if (raw == 1)
        return ZTCustomAlertWindowLayoutType::thirdButtonGrouped;
    if (raw == 2)
        return ZTCustomAlertWindowLayoutType::thirdButtonAtLeft;
    return std::nullopt;
}

} // namespace alerts
