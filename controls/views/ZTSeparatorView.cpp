/*
 * Fills the view's bounds with a colour or a gradient and keeps a half-point line one device pixel
 * thick. Setting one fill clears the other. Entering a window or a change of backing properties
 * finds the thickness constraint and rewrites its constant for the current screen scale.
 */
#include "controls/views/ZTSeparatorView.h"

#include "controls/views/ColoredView.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layout/Constraint.h"

namespace controls {

void ZTSeparatorView::setColor(std::optional<ui::Color> color)
{
    m_color = color;
    // The nested call passes nullopt, so its own check fails and the two setters cannot keep
    // calling each other.
    if (m_color && m_gradient)
        setGradient(std::nullopt);
    setNeedsDisplay();
}

void ZTSeparatorView::setGradient(std::optional<ui::Gradient> gradient)
{
    m_gradient = std::move(gradient);
    if (m_gradient && m_color)
        setColor(std::nullopt);
    setNeedsDisplay();
}

void ZTSeparatorView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    if (m_color)
        context->fillRect(bounds(), *m_color);
    else if (m_gradient)
        m_gradient->drawInRect(*context, bounds(), gradientAngle());
}

void ZTSeparatorView::findThicknessConstraint()
{
    if (!m_thicknessConstraint.expired())
        return;
    // Only a fixed width or height of the view itself counts, and the first match wins.
    for (const auto& c : constraints()) {
        if (c->relation() != ui::LayoutRelation::Equal || c->firstItem() != this || c->secondItem())
            continue;
        if (c->firstAttribute() != ui::LayoutAttribute::Height && c->firstAttribute() != ui::LayoutAttribute::Width)
            continue;
        m_thicknessConstraint = c;
        // Remembered because applyHairlineRule overwrites the constant: at a later scale change
        // this flag alone still tells that the line began at 0.5.
        m_hasHalfPointSizeOnRetina = c->constant() == 0.5;
        return;
    }
}

void ZTSeparatorView::applyHairlineRule()
{
    findThicknessConstraint();
    if (!m_hasHalfPointSizeOnRetina)
        return;
    if (auto c = m_thicknessConstraint.lock())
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

} // namespace controls
