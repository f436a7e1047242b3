#pragma once

#include <functional>

namespace ui {
class Window;
}

// What the entry point and the panel see of the bundle rename.
class AppBundleRenameService {
public:
    // Renamed and relaunched: the caller ends at once.
    static bool relaunchIfRenamed();
    // Once the panel is on screen: offers the rename that needs administrator rights.
    // `willRelaunch` runs before the renamed copy starts, `relaunchFailed` when it did not.
    static void presentOfferIfNeededIn(
        ui::Window* window, std::function<void()> willRelaunch = {}, std::function<void()> relaunchFailed = {});
};
