#pragma once

#include <optional>

namespace ui {

// Whether the desktop composites windows, so that the see-through parts of a window show what
// lies behind it. On X11 a compositing manager owns the "_NET_WM_CM_S<screen>" selection; with
// no owner, see-through pixels come out black. Other platforms always composite.
class Compositing {
public:
    Compositing() = delete;

    // Asks the display each time: a compositor may start or stop while the program runs.
    static bool isActive();
    // Tests stand in for the desktop; nullopt asks the display again.
    static void setOverride(std::optional<bool> active);
};

} // namespace ui
