#pragma once

#include "controls/views/HoverTrackingView.h"
#include "platform/ui/controls/TableRowView.h"

namespace controls {

// A table row view that knows whether the pointer is over it (while its window is key) and redraws on
// every change of that. It draws nothing of its own: subclasses or hosts draw from isHovered().
class HoverableTableRowView : public HoverTrackingView<ui::TableRowView> {
    Q_OBJECT
public:
    explicit HoverableTableRowView(const ui::Rect& frame = ui::Rect()) : HoverTrackingView(frame) {}
};

} // namespace controls
