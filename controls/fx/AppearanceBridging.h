#pragma once

#include <functional>

namespace controls {

// Runs code with the application's light or dark look as the current drawing appearance, so that
// colours resolved inside follow it; the previous current appearance (also none) comes back after.
class AppearanceBridging {
public:
    AppearanceBridging() = delete;
    static void bridgedWithAppAppearance(const std::function<void()>& block);
};

} // namespace controls
