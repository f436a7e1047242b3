#include "app/panel/PanelArrowView.h"

#include "app/panel/PanelPalette.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "styles/FigmaColor.h"

using namespace styles;

namespace app {

void PanelArrowView::setEdge(TrayEdge edge)
{
    if (edge == m_edge)
        return;
    m_edge = edge;
    setNeedsDisplay();
}

void PanelArrowView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    // Drawn pointing up in a frame of length l across and depth d, then turned to the edge
    // (the view's y runs up).
    const bool sideways = m_edge == TrayEdge::Left || m_edge == TrayEdge::Right;
    const double l = sideways ? h : w;
    const double full = sideways ? w : h;
    const double d = full - kSkirt;
    // `up` runs from the panel's edge towards the tip; the skirt lies below 0, inside the panel.
    auto at = [&](double across, double upFromEdge) {
        const double up = upFromEdge + kSkirt;
        switch (m_edge) {
        case TrayEdge::Top:
            return ui::Point(across, up);
        case TrayEdge::Bottom:
            return ui::Point(across, full - up);
        case TrayEdge::Left:
            return ui::Point(full - up, across);
        case TrayEdge::Right:
            return ui::Point(up, across);
        }
        return ui::Point(across, up);
    };
    // Under the panel, which covers it, the skirt shows only where a rounded corner of the panel
    // would leave a notch under an arrow that sits near that corner.
    ui::BezierPath skirt;
    skirt.moveTo(at(0, -kSkirt));
    skirt.lineTo(at(0, 0.5));
    skirt.lineTo(at(l, 0.5));
    skirt.lineTo(at(l, -kSkirt));
    skirt.closePath();
    context->setFillColor(PanelPalette::color(FigmaColor::popup_fill));
    context->fillPath(skirt);
    ui::BezierPath arrow;
    arrow.moveTo(at(0, 0));
    arrow.lineTo(at(l / 2 - 1.5, d - 1));
    arrow.curveTo(at(l / 2 + 1.5, d - 1), at(l / 2 - 1, d - 0.5), at(l / 2 + 1, d - 0.5));
    arrow.lineTo(at(l, 0));
    context->setFillColor(PanelPalette::color(FigmaColor::popup_fill));
    context->fillPath(arrow);
    arrow.setLineWidth(1);
    context->setStrokeColor(PanelPalette::color(FigmaColor::stroke_1));
    context->strokePath(arrow);
}

} // namespace app
