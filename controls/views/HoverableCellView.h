#pragma once

#include "controls/views/HoverTrackingView.h"
#include "platform/ui/views/View.h"

namespace controls {

// A table cell view that knows whether the pointer is over it (while its window is key) and redraws on
// every change of that. It draws nothing of its own: subclasses or hosts draw from isHovered().
class HoverableCellView : public HoverTrackingView<ui::View> {
    Q_OBJECT
public:
    explicit HoverableCellView(const ui::Rect& frame = ui::Rect()) : HoverTrackingView(frame) {}
};

} // namespace controls
