#pragma once

#include <QPointer>

#include <functional>
#include <memory>

#include "platform/core/ObserverToken.h"
#include "platform/ui/app/Window.h"

namespace controls {

// Shows a window as a child centred over its parent, covers the parent's content so it takes
// no input, keeps the child centred while either window changes size, and tears it all down.
class CustomSheetController : public std::enable_shared_from_this<CustomSheetController> {
public:
    static std::shared_ptr<CustomSheetController> make(
        ui::Window* rootWindow, double verticalOffset = 0, std::function<void()> completion = {});
    CustomSheetController(ui::Window* rootWindow, double verticalOffset, std::function<void()> completion);
    ~CustomSheetController();

    // Ignored while a sheet is shown.
    void beginSheetWithWindow(ui::Window* window);
    // Runs the tear-down when a sheet is shown.
    void endSheet();
    bool isShowing() const { return bool(m_closeEvent); }
    ui::Window* sheet() const { return m_sheet.data(); }
    ui::Window* rootWindow() const { return m_rootWindow.data(); }

    void parentWindowDidBecomeKey();
    void updatePosition();

private:
    QPointer<ui::Window> m_rootWindow;
    std::function<void()> m_closeEvent;
    QPointer<ui::Window> m_sheet;
    std::function<void()> m_completion;
    double m_verticalOffset;
};

} // namespace controls
