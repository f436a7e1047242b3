#pragma once

#include <optional>

namespace styles {

// The palette a shared window draws with. This system uses VL.
enum class ZTCommonCocoaControlsFigmaAppearance : int { TK = 0, QN = 1, MLW = 2, SDR = 3, VL = 4 };

// 0…4 give their appearance; anything else none.
inline std::optional<ZTCommonCocoaControlsFigmaAppearance> ZTCommonCocoaControlsFigmaAppearanceFromRaw(long long raw)
{
    if (raw < 0 || raw > 4)
        return std::nullopt;
    return ZTCommonCocoaControlsFigmaAppearance(int(raw));
}

} // namespace styles
