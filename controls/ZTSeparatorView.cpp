/*
 * Paints a line with either a colour or a gradient, and keeps a half-point thickness suited to the
 * screen by rewriting the view's own size constraint whenever the window or its backing changes.
 */
#include "controls/ZTSeparatorView.h"

#include "controls/ColoredView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GraphicsContext.h"

void ZTSeparatorView::setColor(std::optional<ui::Color> color)
{
    color_ = color;
    // Setting one paint clears the other. The nested call passes nullopt, so it does not call
    // back; passing nullopt from outside leaves the other paint alone.
    if (color_ && gradient_)
        setGradient(std::nullopt);
    setNeedsDisplay();
}

void ZTSeparatorView::setGradient(std::optional<ui::Gradient> gradient)
{
    gradient_ = std::move(gradient);
    if (gradient_ && color_)
        setColor(std::nullopt);
    setNeedsDisplay();
}

void ZTSeparatorView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    if (color_)
        context->fillRect(bounds(), *color_);
    else if (gradient_)
        gradient_->drawInRect(*context, bounds(), gradientAngle());
}

void ZTSeparatorView::findThicknessConstraint()
{
    if (!thicknessConstraint_.expired())
        return;
    for (const auto& c : constraints()) {
        // Only a fixed size of this view itself counts: an equality with no second item. The first
        // match, width or height, wins.
        if (c->relation() != ui::LayoutRelation::Equal || c->firstItem() != this || c->secondItem())
            continue;
        if (c->firstAttribute() != ui::LayoutAttribute::Height && c->firstAttribute() != ui::LayoutAttribute::Width)
            continue;
        thicknessConstraint_ = c;
        // Remembered before the constant is rewritten; afterwards it may no longer read 0.5, and
        // the next screen change would not recognise the hairline.
        hasHalfPointSizeOnRetina_ = c->constant() == 0.5;
        return;
    }
}

void ZTSeparatorView::applyHairlineRule()
{
    findThicknessConstraint();
    if (!hasHalfPointSizeOnRetina_)
        return;
    // Computed from 0.5 each time, not from the current constant, so moves between screens do not
    // add up.
    if (auto c = thicknessConstraint_.lock())
        c->setConstant(ColoredView::hairlineLineWidth(0.5, ColoredView::screenScaleOf(this)));
}

void ZTSeparatorView::viewDidMoveToWindow()
{
    ui::View::viewDidMoveToWindow();
    applyHairlineRule();
}

void ZTSeparatorView::viewDidChangeBackingProperties()
{
    applyHairlineRule();
}
