/*
 * Draws the small arrow that joins a popup to the tray's edge of the screen. `setArrow` stores
 * edge, position and visibility and requests a redraw; `drawRect` describes the outline once in
 * the arrow's own coordinates and maps it to the chosen edge.
 */
#include "app/prompts/AutostartView.h"

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "styles/FigmaColor.h"

using namespace styles;

namespace app {

void AutostartView::setArrow(TrayEdge edge, double centre, bool shown)
{
    m_edge = edge;
    m_centre = centre;
    m_arrowShown = shown;
    setNeedsDisplay();
}

double AutostartView::arrowCentre() const
{
    const bool sideways = m_edge == TrayEdge::Left || m_edge == TrayEdge::Right;
    const double length = sideways ? bounds().size.height : bounds().size.width;
    // A negative centre stands for the middle of the edge: 150 for a width of 300.
    return m_centre < 0 ? length / 2 : m_centre;
}

void AutostartView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context || !m_arrowShown)
        return;
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    const double c = arrowCentre();
    // (a, u): a across the arrow from its centre, u up from the popup's edge towards the tip.
    auto at = [&](double a, double u) {
        // For the side edges the centre is measured down from the top, hence `h - c`. The outline
        // is symmetric in `a`, so its sign may differ between edges without changing the shape.
        switch (m_edge) {
        case TrayEdge::Top:
            return ui::Point(c + a, h - m_arrowHeight + u);
        case TrayEdge::Bottom:
            return ui::Point(c + a, m_arrowHeight - u);
        case TrayEdge::Left:
            return ui::Point(m_arrowHeight - u, h - c - a);
        case TrayEdge::Right:
            return ui::Point(w - m_arrowHeight + u, h - c + a);
        }
        return ui::Point(c + a, u);
    };
    ui::BezierPath path;
    path.moveTo(at(-11, 0));
    // The end point comes first, then the two control points.
    path.curveTo(at(-8, 1.5), at(-10, 0.25), at(-9, 0.5));
    path.lineTo(at(-1.5, 8));
    path.curveTo(at(1.5, 8), at(-1, 8.5), at(1, 8.5));
    path.lineTo(at(8, 1.5));
    path.curveTo(at(11, 0), at(9, 0.5), at(10, 0.25));
    context->setFillColor(FigmaColor(FigmaColor::popup_fill).color());
    context->fillPath(path);
    path.setLineWidth(1);
    context->setStrokeColor(FigmaColor(FigmaColor::stroke_1).color());
    // The path is not closed, so the stroke follows the sides and tip and leaves no line across
    // the base.
    context->strokePath(path);
}

} // namespace app
