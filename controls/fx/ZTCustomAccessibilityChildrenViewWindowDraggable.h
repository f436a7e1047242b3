#pragma once

#include "controls/fx/CustomAccessibilityChildrenView.h"
#include "controls/views/NSViewWindowDraggable.h"

namespace controls {

// A window-dragging view that publishes a list of accessibility children of its own choosing.
class ZTCustomAccessibilityChildrenViewWindowDraggable : public CustomAccessibilityChildrenView<NSViewWindowDraggable> {
    Q_OBJECT
public:
    explicit ZTCustomAccessibilityChildrenViewWindowDraggable(const ui::Rect& frame = ui::Rect())
        : CustomAccessibilityChildrenView(frame)
    {
    }
};

} // namespace controls
