#pragma once

#include <optional>

namespace styles {

// The system font's tracking per point size (59 sizes: 6…54, 56…72 in steps of 2, 76). The
// text-style bridges store its negation as a tag's kern correction.
class SystemFontTracking {
public:
    SystemFontTracking() = delete;

    // Exact sizes only.
    static std::optional<float> value(double pointSize);
    static int rowCount();
};

} // namespace styles
