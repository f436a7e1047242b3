/*
 * Sets the place of the window's controls and its level once, at construction.
 */
#include "promo/rate/RateDialogWindow.h"

using namespace windows;

namespace promo {

RateDialogWindow::RateDialogWindow(const ui::Rect& contentRect)
    : WindowWithCustomControlsCanBecomeKeyAndMainWindow(contentRect)
{
    setControlsTop(18);
    setControlsLeading(28);
    setLevel(ui::WindowLevel::Floating);
}

} // namespace promo
