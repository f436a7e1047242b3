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
    const double d = sideways ? w : h;
    auto at = [&](double across, double up) {
        switch (m_edge) {
        case TrayEdge::Top:
            return ui::Point(across, up);
        case TrayEdge::Bottom:
            return ui::Point(across, d - up);
        case TrayEdge::Left:
            return ui::Point(d - up, across);
        case TrayEdge::Right:
            return ui::Point(up, across);
        }
        return ui::Point(across, up);
    };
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
