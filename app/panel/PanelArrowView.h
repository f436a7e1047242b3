#pragma once

#include "platform/ui/views/View.h"

namespace app {

// The pointer at the docked panel's top edge, in the panel's fill with its outline along the
// two sides.
class PanelArrowView : public ui::View {
    Q_OBJECT
public:
    explicit PanelArrowView(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}
    void drawRect(const ui::Rect& dirtyRect) override;
};

} // namespace app
