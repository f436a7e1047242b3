#pragma once

#include "platform/ui/app/Window.h"

namespace windows {

// A plain window that may become key, whatever its style.
class AlertWindowCanBecomeKeyWindow : public ui::Window {
    Q_OBJECT
public:
    using ui::Window::Window;

    bool canBecomeKeyWindow() const override { return true; }
};

} // namespace windows
