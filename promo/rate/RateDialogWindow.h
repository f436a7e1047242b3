#pragma once

#include "windows/windowclasses/WindowWithCustomControlsCanBecomeKeyWindow.h"

namespace promo {

// The rate dialog's window: its own close button at 28, 18 and the floating level.
class RateDialogWindow : public windows::WindowWithCustomControlsCanBecomeKeyAndMainWindow {
    Q_OBJECT
public:
    explicit RateDialogWindow(const ui::Rect& contentRect = ui::Rect(0, 0, 400, 280));
};

} // namespace promo
