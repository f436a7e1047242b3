#pragma once

#include "controls/windows/WindowWithCustomControls.h"

namespace windows {

// A window with its own title-bar buttons that may become key. Whatever style it is given, it
// is titled and closable, clear and shadowed, and moves when its background is dragged.
class WindowWithCustomControlsCanBecomeKeyWindow : public controls::WindowWithCustomControls {
    Q_OBJECT
public:
    explicit WindowWithCustomControlsCanBecomeKeyWindow(
        const ui::Rect& contentRect = ui::Rect(0, 0, 480, 360), unsigned styleMask = ui::WindowStyleMaskBorderless);

    bool canBecomeKeyWindow() const override { return true; }
};

// The same window, which may also become main.
class WindowWithCustomControlsCanBecomeKeyAndMainWindow : public WindowWithCustomControlsCanBecomeKeyWindow {
    Q_OBJECT
public:
    using WindowWithCustomControlsCanBecomeKeyWindow::WindowWithCustomControlsCanBecomeKeyWindow;

    bool canBecomeMainWindow() const override { return true; }
};

} // namespace windows
