/*
 * Sets up a see-through popup window, ignoring the style argument.
 */
#include "windows/windowclasses/ZTPopupWindow.h"

namespace windows {

ZTPopupWindow::ZTPopupWindow(const ui::Rect& contentRect, unsigned) : Window(contentRect, ui::WindowStyleMaskTitled)
{
    setHasShadow(true);
    setTitlebarAppearsTransparent(true);
    // Removes only the titled bit the base was constructed with; other style bits stay as they
    // are.
    setStyleMask(styleMask() & ~unsigned(ui::WindowStyleMaskTitled));
    setOpaque(false);
    setBackgroundColor(ui::Color::clear());
}

} // namespace windows
