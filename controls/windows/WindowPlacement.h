#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <variant>

#include "platform/ui/app/Screen.h"
#include "platform/ui/views/Geometry.h"

namespace ui {
class Window;
class WindowController;
} // namespace ui

namespace controls {

// Where a window goes on a screen: centred in its visible frame, or at an offset from the
// visible frame's lower-left corner.
struct ZTWindowPosition {
    struct Center {};
    struct Custom {
        ui::Point origin;
    };
    std::variant<Center, Custom> value = Center{};

    static ZTWindowPosition center() { return {Center{}}; }
    static ZTWindowPosition custom(ui::Point origin) { return {Custom{origin}}; }
};

// Placing windows on screens and over each other, and bringing a controller's window up.
class WindowPlacement {
public:
    WindowPlacement() = delete;

    // On the given screen, else the main one, else the first; nothing without screens. A window
    // already showing on that screen stays where it is.
    static void applyPosition(
        ui::Window* window, const ZTWindowPosition& position, const std::optional<ui::Screen>& screen);
    static void positionCenterOnScreen(ui::Window* window, const std::optional<ui::Screen>& screen);
    static void positionCenterOnActiveScreen(ui::Window* window);
    static void positionCustom(ui::Window* window, double x, double y, const std::optional<ui::Screen>& screen);
    static void positionCustom(ui::Window* window, double x, double y);

    // Shows the controller's window, or brings a visible one to the front (then the handler
    // does not run).
    static void present(ui::WindowController* controller, const std::function<void()>& alreadyOpenedHandler = {});
    static void showWindowInTheCenter(ui::WindowController* controller, QObject* sender, ui::Window* ofTheWindow);
    // Centres the controller's window over the other window.
    static void placeInTheCenterOfTheWindow(ui::WindowController* controller, ui::Window* other);

    // The same placements for a controller's window; nothing without one.
    static void positionWindowCenterOnScreen(ui::WindowController* controller, const std::optional<ui::Screen>& screen);
    static void positionWindowCenterOnActiveScreen(ui::WindowController* controller);
    static void positionWindowCustom(
        ui::WindowController* controller, double x, double y, const std::optional<ui::Screen>& screen);
    static void positionWindowCustom(ui::WindowController* controller, double x, double y);
    // Does nothing; kept for callers of the older title-bar setup.
    static void disableTitledFor10_14(ui::Window*) {}
    // Widens the window by one point and back, so that its title bar lays itself out again.
    static void fixTitleBar(ui::Window* window);

    // The screen the active placements use: the main screen, else the first, else none.
    static std::optional<ui::Screen> activeScreen();
};

} // namespace controls
