#pragma once

#include "controls/windows/WindowWithCustomControls.h"

namespace diskaccess {

// The window's own buttons go back on top of the views added after them.
inline void raiseWindowControls(controls::WindowWithCustomControls* window)
{
    if (!window || !window->stackView() || !window->contentView())
        return;
    ui::View* controls = window->stackView();
    window->contentView()->addSubview(controls); // moves it above its siblings
    controls->raise();
}

} // namespace diskaccess
