#pragma once

#include "app/panel/PanelPlacement.h"
#include "platform/ui/views/View.h"

namespace app {

// The prompt's window content: room for the pointer arrow beside the popup's edge that faces the
// status item (Qt does not draw outside a window), and the arrow itself.
class AutostartView : public ui::View {
    Q_OBJECT
public:
    AutostartView(const ui::Rect& frame, double arrowHeight) : ui::View(frame), m_arrowHeight(arrowHeight) {}
    // The tray's edge (the arrow's side) and where along that side the arrow points: from the
    // left edge for a top or bottom tray, from the top edge for a side tray. No arrow when the
    // prompt does not hang from the item.
    void setArrow(TrayEdge edge, double centre, bool shown);
    TrayEdge edge() const { return m_edge; }
    double arrowCentre() const;
    bool isArrowShown() const { return m_arrowShown; }
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    double m_arrowHeight;
    TrayEdge m_edge = TrayEdge::Top;
    double m_centre = -1; // negative: the middle of the side
    bool m_arrowShown = true;
};

} // namespace app
