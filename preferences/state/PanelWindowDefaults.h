#pragma once

#include "platform/ui/views/Geometry.h"

#include <optional>

namespace platform {
class UserDefaults;
}

namespace ui {
class Window;
}

namespace preferences {

// The panel's own stored state: locked, detailed, and its top-left corner. Frames are in the
// layer's global coordinates (y up from the primary screen's bottom), as the stored values are.
class PanelWindowDefaults {
public:
    explicit PanelWindowDefaults(platform::UserDefaults* defaults = nullptr);

    void saveWindowLockedState(bool locked);
    bool isWindowLocked() const;
    void saveWindowDetailedState(bool detailed);
    bool isWindowDetailed() const;

    // Stores the window's top-left corner; nothing without a window.
    void saveWindowFramePosition(const ui::Window* window);
    // Moves the window to the stored corner, kept touching the main screen.
    void restoreWindowFramePosition(ui::Window* window) const;

    // The stored corner, when both coordinates are stored.
    std::optional<ui::Point> storedTopLeft() const;
    void saveTopLeft(ui::Point topLeft);
    // The origin to restore for a window of `size`; a window wholly off one side of `screen` is
    // moved to touch that side, a partly visible one stays.
    static ui::Point restoredOrigin(ui::Point storedTopLeft, ui::Size size, std::optional<ui::Rect> screen);

private:
    platform::UserDefaults* m_defaults;
};

} // namespace preferences
