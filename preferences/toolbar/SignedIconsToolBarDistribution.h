#pragma once

#include <optional>

namespace preferences {

// How the toolbar's items use its width.
enum class SignedIconsToolBarDistribution : int { center = 0, fill = 1 };

inline std::optional<SignedIconsToolBarDistribution> signedIconsToolBarDistributionFromRaw(int raw)
{
    if (raw == 0 || raw == 1)
        return SignedIconsToolBarDistribution(raw);
    return std::nullopt;
}

} // namespace preferences
