#pragma once

#include "platform/ui/views/View.h"

namespace controls {

// A plain view that never moves the window, for areas of a draggable window that keep their clicks.
class NSViewWindowNotDraggable : public ui::View {
    Q_OBJECT
public:
    explicit NSViewWindowNotDraggable(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    bool mouseDownCanMoveWindow() const override { return false; }
};

} // namespace controls
