#pragma once

#include "controls/fx/CustomAccessibilityChildrenView.h"
#include "platform/ui/views/View.h"

namespace controls {

// A view that publishes a list of accessibility children of its own choosing.
class ZTCustomAccessibilityChildrenView : public CustomAccessibilityChildrenView<ui::View> {
    Q_OBJECT
public:
    explicit ZTCustomAccessibilityChildrenView(const ui::Rect& frame = ui::Rect())
        : CustomAccessibilityChildrenView(frame)
    {
    }
};

} // namespace controls
