#pragma once

#include "controls/windows/WindowWithCustomControls.h"

namespace windows {

// The shell's window base: its own title-bar buttons, clear and shadowed, moved by its
// background, and it may become key.
class ZTPreferencesWindowBaseLocal : public controls::WindowWithCustomControls {
    Q_OBJECT
public:
    explicit ZTPreferencesWindowBaseLocal(const ui::Rect& contentRect = ui::Rect(0, 0, 640, 480),
        unsigned styleMask = ui::WindowStyleMaskTitled | ui::WindowStyleMaskClosable)
        : controls::WindowWithCustomControls(contentRect, styleMask)
    {
        setHasShadow(true);
        setTitlebarAppearsTransparent(true);
        setOpaque(false);
        setBackgroundColor(ui::Color::clear());
        setMovableByWindowBackground(true);
    }

    bool canBecomeKeyWindow() const override { return true; }
};

// The shell's window: it may also become main; its buttons sit 18 points in from the corner.
class ZTPreferencesWindow : public ZTPreferencesWindowBaseLocal {
    Q_OBJECT
public:
    using ZTPreferencesWindowBaseLocal::ZTPreferencesWindowBaseLocal;

    void awakeFromNib()
    {
        setControlsLeading(18);
        setControlsTop(18);
    }
    bool canBecomeMainWindow() const override { return true; }
};

} // namespace windows
