#pragma once

#include "platform/ui/controls/ImageView.h"

namespace controls {

// An image view whose background moves the window.
class NSImageViewDrable : public ui::ImageView {
    Q_OBJECT
public:
    explicit NSImageViewDrable(const ui::Rect& frame = ui::Rect()) : ui::ImageView(frame) {}

    bool mouseDownCanMoveWindow() const override { return true; }
};

} // namespace controls
