#pragma once

#include "platform/ui/app/Window.h"

namespace windows {

// The menu's window: borderless and clear, it never becomes key, so the owner's window keeps
// the keyboard while the menu is open.
class ZTContextMenuWindow : public ui::Window {
    Q_OBJECT
public:
    explicit ZTContextMenuWindow(const ui::Rect& contentRect = ui::Rect(0, 0, 169, 40))
        : Window(contentRect, ui::WindowStyleMaskBorderless)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setExtraWindowFlags(Qt::WindowDoesNotAcceptFocus);
        setLevel(ui::WindowLevel::PopUpMenu);
    }

    bool canBecomeKeyWindow() const override { return false; }
};

} // namespace windows
