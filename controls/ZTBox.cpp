/*
 * Draws a rounded box with fill and border, and adapts a border of exactly 0.5 to the scale of the
 * current screen. The adaptation runs when the view moves to a window and when its backing
 * properties change.
 */
#include "controls/ZTBox.h"

#include "controls/ColoredView.h"
#include "controls/ViewExtensions.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/GraphicsContext.h"

void ZTBox::setBorderWidth(double width)
{
    borderWidth_ = width;
    setNeedsDisplay();
}

void ZTBox::setBorderColor(const ui::Color& color)
{
    borderColor_ = color;
    setNeedsDisplay();
}

void ZTBox::setFillColor(const ui::Color& color)
{
    fillColor_ = color;
    setNeedsDisplay();
}

void ZTBox::setCornerRadius(double radius)
{
    cornerRadius_ = radius;
    setNeedsDisplay();
}

void ZTBox::applyHairlineRule()
{
    // The first width seen is kept because borderWidth_ is overwritten below. Once 0.5 had become
    // another value, a later change of screen could no longer tell that a hairline was wanted.
    if (!originalBorderWidth_)
        originalBorderWidth_ = borderWidth_;
    if (*originalBorderWidth_ != 0.5)
        return;
    setBorderWidth(ColoredView::hairlineLineWidth(0.5, ColoredView::screenScaleOf(this)));
}

void ZTBox::viewDidMoveToWindow()
{
    ui::View::viewDidMoveToWindow();
    applyHairlineRule();
}

void ZTBox::viewDidChangeBackingProperties()
{
    applyHairlineRule();
}

void ZTBox::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // A stroke lies centred on its path, so insetting by half the width keeps it inside the
    // bounds: a border of 2 on a 100 × 40 box gives a 98 × 38 path.
    const ui::Rect r = bounds().insetBy(borderWidth_ / 2, borderWidth_ / 2);
    ui::BezierPath path = ui::BezierPath::roundedRect(r, cornerRadius_, cornerRadius_);
    context->setFillColor(fillColor_);
    path.fill(*context);
    if (borderWidth_ > 0) {
        path.setLineWidth(borderWidth_);
        context->setStrokeColor(borderColor_);
        path.stroke(*context);
    }
}
