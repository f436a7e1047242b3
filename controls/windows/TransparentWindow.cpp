#include "controls/windows/TransparentWindow.h"

namespace controls {

TransparentWindow::TransparentWindow(const ui::Rect& contentRect, unsigned)
    : ui::Window(contentRect, ui::WindowStyleMaskBorderless)
{
    setOpaque(false);
    setBackgroundColor(ui::Color::clear());
    setTitlebarAppearsTransparent(true);
    setHasShadow(false);
}

} // namespace controls
