#pragma once

#include <optional>

#include "platform/ui/app/Window.h"

namespace app {

// A borderless window that moves by its background, may become key and main, and is never
// taller than the visible area of its screen.
class DraggableWindow : public ui::Window {
    Q_OBJECT
public:
    explicit DraggableWindow(const ui::Rect& contentRect = ui::Rect(0, 0, 300, 400));

    bool canBecomeKeyWindow() const override { return true; }
    bool canBecomeMainWindow() const override { return true; }
    bool hasFullScreenMask() const { return (styleMask() & ui::WindowStyleMaskFullScreen) != 0; }

    // The frame kept within the screen's visible height (y up): a taller one is cut to it and
    // moved to its bottom edge; x and width stay.
    static ui::Rect constrainFrameRect(const ui::Rect& frame, std::optional<ui::Rect> visibleFrame, bool fullScreen);
    ui::Rect constrainFrameRect(const ui::Rect& frame) const;
};

} // namespace app
