/*
 * Sets up a window that shows no background of its own; the style argument is ignored in favour of
 * a fixed mask.
 */
#include "windows/windowclasses/WindowWithCustomControlsCanBecomeKeyWindow.h"

using namespace controls;

namespace windows {

WindowWithCustomControlsCanBecomeKeyWindow::WindowWithCustomControlsCanBecomeKeyWindow(
    const ui::Rect& contentRect, unsigned)
    : WindowWithCustomControls(contentRect, ui::WindowStyleMaskTitled | ui::WindowStyleMaskClosable)
{
    setHasShadow(true);
    setTitlebarAppearsTransparent(true);
    // Clearing the opaque flag goes with the clear background, so that what lies behind can show
    // through.
    setOpaque(false);
    setBackgroundColor(ui::Color::clear());
    setMovableByWindowBackground(true);
}

} // namespace windows
