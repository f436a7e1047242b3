#pragma once

#include "platform/ui/controls/VisualEffectView.h"

namespace controls {

// A visual-effect view whose background moves the window.
class NSVisualEffectViewDrable : public ui::VisualEffectView {
    Q_OBJECT
public:
    explicit NSVisualEffectViewDrable(const ui::Rect& frame = ui::Rect()) : ui::VisualEffectView(frame) {}

    bool mouseDownCanMoveWindow() const override { return true; }
};

} // namespace controls
