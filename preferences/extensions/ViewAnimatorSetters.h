#pragma once

#include "platform/ui/views/Geometry.h"

namespace ui {
class View;
}

namespace preferences {

// A view's origin, alpha or hidden state set directly or through its animator.
class ViewAnimatorSetters {
public:
    ViewAnimatorSetters() = delete;

    static void setFrameOrigin(ui::View& view, ui::Point origin, bool usingAnimator);
    static void setAlphaValue(ui::View& view, double alpha, bool usingAnimator);
    // The layer animates no hidden state: it changes at once either way.
    static void setHidden(ui::View& view, bool hidden, bool usingAnimator);
};

} // namespace preferences
