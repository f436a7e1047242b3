#pragma once

#include <functional>
#include <optional>

namespace ui {
class Window;
}

namespace controls {

// Window visibility as far as the desktop tells it: shown, not minimised and exposed. Tracking a
// window posts WindowDidChangeOcclusionStateNotification (object: the window) on the default
// notification centre whenever that changes. X11 and Wayland report no partial cover, so a
// window hidden behind others may still count as visible.
class WindowOcclusion {
public:
    WindowOcclusion() = delete;

    static bool isVisible(const ui::Window* window);
    // Starts following a window's exposure; calling again for the same window does nothing.
    static void track(ui::Window* window);
    // Tests decide visibility; an empty answer falls back to the desktop's.
    using Override = std::function<std::optional<bool>(const ui::Window*)>;
    static void setVisibilityOverrideForTesting(Override visibility);
    // Posts the change notice for a window (tests, after changing the override).
    static void postChange(ui::Window* window);
};

} // namespace controls
