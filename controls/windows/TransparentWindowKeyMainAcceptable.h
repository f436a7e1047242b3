#pragma once

#include "controls/windows/TransparentWindow.h"

namespace controls {

// A transparent window that can also become main.
class TransparentWindowKeyMainAcceptable : public TransparentWindow {
    Q_OBJECT
public:
    using TransparentWindow::TransparentWindow;

    bool canBecomeKeyWindow() const override { return true; }
    bool canBecomeMainWindow() const override { return true; }
};

} // namespace controls
