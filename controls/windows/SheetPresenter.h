#pragma once

#include <functional>
#include <memory>

#include "controls/windows/SimplePresentableSheet.h"

namespace ui {
class Window;
}

namespace controls {

// The entry points for sheets: each wraps the sheet and queues it for its parent window, so a
// window never shows two sheets at once.
class SheetPresenter {
public:
    SheetPresenter() = delete;

    // An alert or panel (anything that begins itself as a sheet), over a transparent window.
    static void beginSheetModal(ui::Window* parent, std::shared_ptr<SimplePresentableSheet> sheet,
        std::function<void(int response)> completion);
    // A window as a real sheet, over a transparent window.
    static void beginSheet(ui::Window* parent, ui::Window* sheet, std::function<void(int response)> completion);
    // A window as a child centred over the parent (offset upwards), ended by endSheet.
    static void beginSheet(
        ui::Window* parent, ui::Window* sheet, double verticalOffset, std::function<void()> completion);
    static void beginSheet(ui::Window* parent, ui::Window* sheet, std::function<void()> completion = {})
    {
        beginSheet(parent, sheet, 0, std::move(completion));
    }

    // Ends a real sheet through its parent; otherwise a sheet still waiting in its queue leaves
    // it; otherwise the close notice goes out for the window.
    static void endSheet(ui::Window* sheet);
    static void endSheet(ui::Window* sheet, int returnCode);

    // The topmost sheet or child window (popovers left out), or none.
    static ui::Window* topSheet(const ui::Window* window);
    static ui::Window* topSheetSelfIfNoSheets(ui::Window* window);
    static bool hasAnySheet(const ui::Window* window) { return topSheet(window) != nullptr; }
    static bool hasAnyParent(const ui::Window* window);
};

} // namespace controls
