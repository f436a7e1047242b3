#include "app/panel/DraggableWindow.h"

#include "platform/ui/app/Screen.h"

namespace app {

DraggableWindow::DraggableWindow(const ui::Rect& contentRect) : ui::Window(contentRect, ui::WindowStyleMaskBorderless)
{
    setMovableByWindowBackground(true);
    setHasShadow(true);
}

ui::Rect DraggableWindow::constrainFrameRect(
    const ui::Rect& frame, std::optional<ui::Rect> visibleFrame, bool fullScreen)
{
    if (fullScreen || !visibleFrame)
        return frame;
    ui::Rect r = frame;
    if (r.size.height > visibleFrame->size.height) {
        r.origin.y = visibleFrame->origin.y;
        r.size.height = visibleFrame->size.height;
    }
    return r;
}

ui::Rect DraggableWindow::constrainFrameRect(const ui::Rect& frame) const
{
    std::optional<ui::Rect> visible;
    if (auto s = screen())
        visible = s->visibleFrame();
    else if (auto main = ui::Screen::mainScreen())
        visible = main->visibleFrame();
    return constrainFrameRect(frame, visible, hasFullScreenMask());
}

} // namespace app
