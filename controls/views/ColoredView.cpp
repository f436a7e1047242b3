/*
 * Paints back to front in one drawRect pass: solid background, background gradient, then border.
 * The setters only store a value and request a redraw, so they can be called in any order. The
 * border width goes through the hairline rule once, and that result sizes the outline, the stroke
 * and the gradient band alike.
 */
#include "controls/views/ColoredView.h"

#include <QScreen>

#include <algorithm>

#include "controls/buttons/BorderRingPath.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

ColoredView::ColoredView(const ui::Rect& frame) : ui::View(frame) {}

void ColoredView::setBackgroundColor(std::optional<ui::Color> color)
{
    m_backgroundColor = std::move(color);
    setNeedsDisplay(true);
}

void ColoredView::setBackgroundGradient(std::optional<ui::Gradient> gradient)
{
    m_backgroundGradient = std::move(gradient);
    setNeedsDisplay(true);
}

void ColoredView::setBackgroundGradientAngle(double degrees)
{
    m_backgroundGradientAngle = degrees;
    setNeedsDisplay(true);
}

void ColoredView::setBorderColor(std::optional<ui::Color> color)
{
    m_borderColor = std::move(color);
    setNeedsDisplay(true);
}

void ColoredView::setBorderGradient(std::optional<ui::Gradient> gradient)
{
    m_borderGradient = std::move(gradient);
    setNeedsDisplay(true);
}

void ColoredView::setBorderGradientAngle(double degrees)
{
    m_borderGradientAngle = degrees;
    setNeedsDisplay(true);
}

void ColoredView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    setNeedsDisplay(true);
}

void ColoredView::setBorderWidth(double width)
{
    m_borderWidth = width;
    setNeedsDisplay(true);
}

double ColoredView::hairlineLineWidth(double borderWidth, std::optional<double> screenScale)
{
    // 0.5 is exact in binary, so this equality is reliable, while 0.51 passes through unchanged.
    // At scale 2 the result 0.5 covers 0.5 × 2 = 1 pixel.
    if (borderWidth != 0.5)
        return borderWidth;
    if (!screenScale)
        return 0.5;
    return *screenScale > 1 ? 0.5 : 1.0;
}

std::optional<double> ColoredView::screenScaleOf(const ui::View* view)
{
    if (view) {
        if (QWidget* top = view->windowWidget()) {
            if (QScreen* s = top->screen())
                return s->devicePixelRatio();
        }
    }
    if (auto main = ui::Screen::mainScreen())
        return main->backingScaleFactor();
    return std::nullopt;
}

void ColoredView::drawRect(const ui::Rect& dirtyRect)
{
    ui::View::drawRect(dirtyRect);
    if (!m_backgroundColor && !m_backgroundGradient && !m_borderColor && !m_borderGradient)
        return;
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    if (m_backgroundColor)
        context->setFillColor(*m_backgroundColor);
    if (m_borderColor)
        context->setStrokeColor(*m_borderColor);

    const double lw = hairlineLineWidth(m_borderWidth, screenScaleOf(this));
    const ui::Rect b = bounds();
    // A stroke straddles its path, so the outline is inset by half the line width to stay inside
    // the bounds: with width 100 and lw 2 it runs from 1 to 99, and the stroke covers 0 to 2 and
    // 98 to 100.
    const ui::Rect outline(b.x() + lw / 2, b.y() + lw / 2, b.width() - lw, b.height() - lw);
    ui::BezierPath path = m_cornerRadius == 0 ? ui::BezierPath::rect(outline)
                                              : ui::BezierPath::roundedRect(outline, m_cornerRadius, m_cornerRadius);
    path.setLineWidth(lw);

    if (m_backgroundColor)
        path.fill(*context);
    if (m_backgroundGradient) {
        // The clip has to be undone before the border is stroked, or the half of the stroke
        // outside the outline would be cut off.
        context->saveGraphicsState();
        path.addClip(*context);
        m_backgroundGradient->drawInRect(*context, outline, m_backgroundGradientAngle);
        context->restoreGraphicsState();
    }
    // A gradient border wins over a colour when both are set and the width is positive.
    if (m_borderGradient && lw > 0)
        drawGradientBorder(*m_borderGradient, lw);
    else if (m_borderColor)
        path.stroke(*context);
}

void ColoredView::drawGradientBorder(const ui::Gradient& gradient, double lineWidth)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    // The ring starts from the full bounds, not the inset outline, because it is painted through a
    // clip rather than stroked along a centre line.
    const ui::BezierPath ring = borderRingPath(b, m_cornerRadius, lineWidth);
    context->saveGraphicsState();
    ring.addClip(*context);
    gradient.drawInRect(*context, b, m_borderGradientAngle);
    context->restoreGraphicsState();
}

} // namespace controls
