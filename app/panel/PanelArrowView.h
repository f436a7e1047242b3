#pragma once

#include "app/panel/PanelPlacement.h"
#include "platform/ui/views/View.h"

namespace app {

// The pointer on the docked panel's side that faces the status item, in the panel's fill with
// its outline along the two sides. Its base lies on the panel's edge; its tip points at the item.
class PanelArrowView : public ui::View {
    Q_OBJECT
public:
    explicit PanelArrowView(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}
    // The tray's edge: Top points up, Bottom down, Left and Right sideways.
    void setEdge(TrayEdge edge);
    TrayEdge edge() const { return m_edge; }
    void drawRect(const ui::Rect& dirtyRect) override;
    // How far the view reaches into the panel below the arrow's base.
    static constexpr double kSkirt = 11;

private:
    TrayEdge m_edge = TrayEdge::Top;
};

} // namespace app
