/*
 * Paints a view's background and border, and holds the hairline width rule that BorderedView
 * shares. drawRect resolves the line width from the screen scale and builds one outline, which
 * serves the colour fill, the gradient clip and the colour border. A gradient border takes another
 * route: drawGradientBorder() clips to a ring and paints the gradient through it.
 */
#include "controls/ColoredView.h"

#include <QScreen>

#include <algorithm>

#include "controls/BorderRingPath.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Screen.h"

ColoredView::ColoredView(const ui::Rect& frame) : ui::View(frame) {}

void ColoredView::setBackgroundColor(std::optional<ui::Color> color)
{
    backgroundColor_ = std::move(color);
    setNeedsDisplay(true);
}

void ColoredView::setBackgroundGradient(std::optional<ui::Gradient> gradient)
{
    backgroundGradient_ = std::move(gradient);
    setNeedsDisplay(true);
}

void ColoredView::setBackgroundGradientAngle(double degrees)
{
    backgroundGradientAngle_ = degrees;
    setNeedsDisplay(true);
}

void ColoredView::setBorderColor(std::optional<ui::Color> color)
{
    borderColor_ = std::move(color);
    setNeedsDisplay(true);
}

void ColoredView::setBorderGradient(std::optional<ui::Gradient> gradient)
{
    borderGradient_ = std::move(gradient);
    setNeedsDisplay(true);
}

void ColoredView::setBorderGradientAngle(double degrees)
{
    borderGradientAngle_ = degrees;
    setNeedsDisplay(true);
}

void ColoredView::setCornerRadius(double radius)
{
    cornerRadius_ = radius;
    setNeedsDisplay(true);
}

void ColoredView::setBorderWidth(double width)
{
    borderWidth_ = width;
    setNeedsDisplay(true);
}

double ColoredView::hairlineLineWidth(double borderWidth, std::optional<double> screenScale)
{
    // The exact comparison works because 0.5 has an exact binary form. A width of 0.4 or 2 passes
    // through, while 0.5 becomes 1.0 at scale 1 and stays 0.5 at scale 2.
    if (borderWidth != 0.5)
        return borderWidth;
    if (!screenScale)
        return 0.5;
    return *screenScale > 1 ? 0.5 : 1.0;
}

std::optional<double> ColoredView::screenScaleOf(const ui::View* view)
{
    // A null view, a view without a window and a window without a screen all fall through to the
    // main screen.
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
    if (!backgroundColor_ && !backgroundGradient_ && !borderColor_ && !borderGradient_)
        return;
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The colours are only stored in the context here; the fill and stroke further down pick them
    // up.
    if (backgroundColor_)
        context->setFillColor(*backgroundColor_);
    if (borderColor_)
        context->setStrokeColor(*borderColor_);

    const double lw = hairlineLineWidth(borderWidth_, screenScaleOf(this));
    const ui::Rect b = bounds();
    // Unlike in BorderedView, the bounds origin counts: bounds (10, 20, 100, 50) with width 2 give
    // (11, 21, 98, 48).
    const ui::Rect outline(b.x() + lw / 2, b.y() + lw / 2, b.width() - lw, b.height() - lw);
    ui::BezierPath path = cornerRadius_ == 0 ? ui::BezierPath::rect(outline)
                                             : ui::BezierPath::roundedRect(outline, cornerRadius_, cornerRadius_);
    path.setLineWidth(lw);

    if (backgroundColor_)
        path.fill(*context);
    if (backgroundGradient_) {
        // The clip must not outlive the gradient, or it would cut off the outer half of the border
        // stroke, which lies outside the outline.
        context->saveGraphicsState();
        path.addClip(*context);
        backgroundGradient_->drawInRect(*context, outline, backgroundGradientAngle_);
        context->restoreGraphicsState();
    }
    // A gradient border wins over a border colour, but only at a width above 0. Otherwise the
    // colour is stroked, if there is one.
    if (borderGradient_ && lw > 0)
        drawGradientBorder(*borderGradient_, lw);
    else if (borderColor_)
        path.stroke(*context);
}

void ColoredView::drawGradientBorder(const ui::Gradient& gradient, double lineWidth)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    // Built from the full bounds rather than the half-inset outline, since this band is filled
    // through a clip and not stroked.
    const ui::BezierPath ring = borderRingPath(b, cornerRadius_, lineWidth);
    context->saveGraphicsState();
    ring.addClip(*context);
    // The gradient spans the whole view, and the ring lets only its edge part show.
    gradient.drawInRect(*context, b, borderGradientAngle_);
    context->restoreGraphicsState();
}
