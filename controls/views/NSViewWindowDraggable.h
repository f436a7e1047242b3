#pragma once

#include "platform/ui/views/View.h"

namespace controls {

// A plain view whose background moves the window.
class NSViewWindowDraggable : public ui::View {
    Q_OBJECT
public:
    explicit NSViewWindowDraggable(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    bool mouseDownCanMoveWindow() const override { return true; }
};

} // namespace controls
