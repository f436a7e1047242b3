#pragma once

#include "platform/ui/app/Window.h"

namespace controls {

// A borderless, clear, shadowless window that can become key, whatever style it was asked for.
class TransparentWindow : public ui::Window {
    Q_OBJECT
public:
    explicit TransparentWindow(const ui::Rect& contentRect = ui::Rect(0, 0, 480, 360), unsigned styleMask = 0);

    bool canBecomeKeyWindow() const override { return true; }
};

} // namespace controls
