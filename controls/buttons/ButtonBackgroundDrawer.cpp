/*
 * Paints a button's background in two layers, the fill and then the border over it, both cut to
 * the same rounded outline. Each layer takes either a plain colour or a gradient, and a gradient
 * is drawn through a clip along a line derived from its angle. Saved graphics states are nested,
 * so no clip outlasts the step that set it.
 */
#include "controls/buttons/ButtonBackgroundDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controls/buttons/BorderRingPath.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

// The line runs through the centre, scaled by width and height separately. For a 100 × 40
// rectangle at the origin, 0° runs from (0, 20) to (100, 20), 90° from (50, 0) to (50, 40), and
// 45° from about (14.6, 5.9) to (85.4, 34.1).
std::pair<ui::Point, ui::Point> ButtonBackgroundDrawer::gradientLine(const ui::Rect& rect, double angle)
{
    const double theta = angle * std::numbers::pi / 180.0;
    const double cx = rect.midX(), cy = rect.midY();
    const double dx = rect.width() * std::cos(theta) * 0.5;
    const double dy = rect.height() * std::sin(theta) * 0.5;
    return {ui::Point(cx - dx, cy - dy), ui::Point(cx + dx, cy + dy)};
}

double ButtonBackgroundDrawer::effectiveBorderWidth(double borderWidth, const ui::GraphicsContext* context)
{
    if (borderWidth >= 1)
        return borderWidth;
    if (!context)
        return 1;
    // Widths below 1 survive only at a scale of 2 or more: 0.5 stays 0.5 at scale 2 but becomes 1
    // at scale 1.
    return context->ctm().m11() < 2 ? 1 : borderWidth;
}

void ButtonBackgroundDrawer::draw(const ui::Rect& rect) const
{
    if (auto* context = ui::GraphicsContext::current())
        draw(*context, rect);
}

void ButtonBackgroundDrawer::draw(ui::GraphicsContext& context, const ui::Rect& rect) const
{
    context.saveGraphicsState();
    // Set before both layers, so a square fill cannot show at the rounded corners.
    if (cornerRadius > 0)
        ui::BezierPath::roundedRect(rect, cornerRadius, cornerRadius).addClip(context);
    paintFill(context, rect);
    paintBorder(context, rect);
    context.restoreGraphicsState();
}

void ButtonBackgroundDrawer::paintFill(ui::GraphicsContext& context, const ui::Rect& rect) const
{
    if (!fill)
        return;
    if (const auto* c = fill->asColor()) {
        context.setFillColor(c->color);
        ui::BezierPath::rect(rect).fill(context);
        return;
    }
    if (auto gradient = fill->makeGradient()) {
        // The extended ends would cover the whole clip; the fill stays inside the rectangle.
        context.saveGraphicsState();
        context.clipToRect(rect);
        auto [start, end] = gradientLine(rect, fill->angle());
        gradient->drawFromPoint(context, start, end);
        context.restoreGraphicsState();
    }
}

void ButtonBackgroundDrawer::paintBorder(ui::GraphicsContext& context, const ui::Rect& rect) const
{
    if (!border)
        return;
    const double e = effectiveBorderWidth(borderWidth, &context);
    if (const auto* c = border->asColor()) {
        // A stroke straddles its path, so insetting by half the width keeps it inside the
        // rectangle: width 2 on 0 to 100 puts the path at 1 to 99. The radius shrinks by the same
        // half, from 6 to 5, to keep the outer curve.
        const double h = e / 2;
        const ui::Rect inset = rect.insetBy(h, h);
        ui::BezierPath path = cornerRadius > 0
            ? ui::BezierPath::roundedRect(inset, std::max(cornerRadius - h, 0.0), std::max(cornerRadius - h, 0.0))
            : ui::BezierPath::rect(inset);
        path.setLineWidth(e);
        context.setStrokeColor(c->color);
        path.stroke(context);
        return;
    }
    if (auto gradient = border->makeGradient())
        drawGradientBorder(context, *gradient, border->angle(), e, rect);
}

void ButtonBackgroundDrawer::drawGradientBorder(
    ui::GraphicsContext& context, const ui::Gradient& gradient, double angle, double width, const ui::Rect& rect) const
{
    const ui::BezierPath ring = borderRingPath(rect, cornerRadius, width);

    context.saveGraphicsState();
    // The gradient is clipped to the band rather than stroked. Its line still spans the whole
    // rectangle, so the colours run across the button as one sweep.
    ring.addClip(context);
    auto [start, end] = gradientLine(rect, angle);
    gradient.drawFromPoint(context, start, end);
    context.restoreGraphicsState();
}

} // namespace controls
