#pragma once

#include "platform/ui/app/Window.h"

namespace windows {

// A borderless, clear and shadowed window that may become key, whatever style it is given.
// It does not move when its background is dragged.
class ZTPopupWindow : public ui::Window {
    Q_OBJECT
public:
    explicit ZTPopupWindow(
        const ui::Rect& contentRect = ui::Rect(0, 0, 480, 360), unsigned styleMask = ui::WindowStyleMaskBorderless);

    bool canBecomeKeyWindow() const override { return true; }
};

} // namespace windows
