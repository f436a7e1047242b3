/*
 * Gives a button a pill of glass with an icon centred on it. Installing puts both views into the
 * button, applying a style sets glyph, colour and tints, and each state change goes through one
 * update that picks opacity and tint. Entering or leaving the clicked state also starts a press
 * animation, which grows both views and later returns them to size. The last state is remembered
 * so that installing or restyling can repeat the update without a press animation.
 */
#include "controls/fx/GlassPillAppearance.h"

#include "controls/fx/GlassEffectView.h"
#include "controls/views/NSUnsmoothableImageView.h"
#include "platform/ui/controls/ButtonCell.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/ViewAnimator.h"

namespace controls {

GlassPillAppearance::GlassPillAppearance()
    : m_glassView(new GlassEffectView), m_iconView(new NSUnsmoothableImageView), m_iconColor(ui::Color::labelColor())
{
}

GlassPillAppearance::~GlassPillAppearance()
{
    // Views never installed have no owner but us.
    if (m_glassView && !m_glassView->parent())
        delete m_glassView.data();
    if (m_iconView && !m_iconView->parent())
        delete m_iconView.data();
}

// Scales a rectangle about its centre. Pressed, the factor is 1 - 1.11 = -0.11, so the insets are
// negative and the rectangle grows: 100 by 40 at the origin gives insets of -5.5 and -2.2, hence
// 111 by 44.4 at (-5.5, -2.2). Not pressed, it comes back unchanged.
ui::Rect GlassPillAppearance::pressedRect(const ui::Rect& rect, bool pressed)
{
    const double f = pressed ? 1.0 - 1.11 : 0.0;
    const double dx = rect.size.width * f / 2;
    const double dy = rect.size.height * f / 2;
    return ui::Rect(rect.origin.x + dx, rect.origin.y + dy, rect.size.width - 2 * dx, rect.size.height - 2 * dy);
}

void GlassPillAppearance::install(ui::View* button)
{
    // A null button is stored too, which turns off the steps that need one.
    m_button = button;
    if (!button)
        return;
    m_glassView->setStyle(GlassEffectView::Style::Regular);
    m_glassView->setFrame(button->bounds());
    // Lets the glass follow the button's size; the layout step sets only its corner radius.
    m_glassView->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    button->addSubview(m_glassView);
    m_iconView->setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
    // Added after the glass so that the icon lies on top of it.
    button->addSubview(m_iconView);
    update(m_lastState, false);
}

void GlassPillAppearance::apply(const HoverButtonStyle& style)
{
    m_iconView->setImage(templateGlyph(style));
    // A style without a glyph colour or tints leaves the earlier ones in force.
    if (style.glyphColor)
        m_iconColor = *style.glyphColor;
    if (style.glassTints)
        m_tints = style.glassTints;
    // The new glyph may have another size, and the icon's frame is worked out from it during
    // layout.
    if (m_button)
        m_button->setNeedsLayout(true);
    update(m_lastState, false);
}

void GlassPillAppearance::update(HoverButtonState state, bool animated)
{
    const HoverButtonState previous = m_lastState;
    m_lastState = state;
    // Runs only when the clicked state is entered or left, and does so even if the caller asked
    // for no animation; that flag governs the tint alone.
    if ((previous == HoverButtonState::clicked) != (state == HoverButtonState::clicked))
        runPressAnimation(state == HoverButtonState::clicked);
    if (m_button)
        m_button->setAlphaValue(state == HoverButtonState::disabled ? m_disabledStateOpacity : 1.0);
    m_iconView->setContentTintColor(m_iconColor);
    // Without tints the glass keeps the colour it has; opacity and icon colour are already set by
    // now.
    if (!m_tints)
        return;
    // Stays in use for every state other than hovered and clicked, so a disabled button has the
    // normal tint at reduced opacity.
    ui::Color tint = m_tints->normal;
    if (state == HoverButtonState::isHovered)
        tint = m_tints->hover;
    else if (state == HoverButtonState::clicked)
        tint = m_tints->click;
    if (!animated) {
        m_glassView->setTintColor(tint);
        return;
    }
    ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& context) {
        context.setDuration(0.15);
        context.setAllowsImplicitAnimation(true);
        // The glass repaints with the new tint; its colour has no animator of its own.
        m_glassView->setTintColor(tint);
    });
}

void GlassPillAppearance::runPressAnimation(bool pressed)
{
    if (!m_button)
        return;
    // Both targets are worked out from the button's bounds, not from the current frames, so
    // repeated presses do not add up.
    const ui::Rect bounds = m_button->bounds();
    const ui::Rect glass = pressedRect(bounds, pressed);
    // Stays empty without a valid image, and the icon's frame is then left alone.
    std::optional<ui::Rect> icon;
    const ui::Image image = m_iconView->image();
    if (image.isValid()) {
        const ui::Size s = image.size();
        // Centres the image at its own size: 16 by 16 in 100 by 40 starts at (42, 12).
        const ui::Rect centred(
            (bounds.size.width - s.width) / 2, (bounds.size.height - s.height) / 2, s.width, s.height);
        icon = pressedRect(centred, pressed);
    }
    ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& context) {
        context.setAllowsImplicitAnimation(true);
        if (pressed) {
            context.setDuration(0.12);
            context.setTimingFunction(ui::TimingFunction::easeOut());
        } else {
            // Springs back past its size before it settles.
            context.setDuration(0.28);
            context.setTimingFunction(ui::TimingFunction(0.34, 1.56, 0.64, 1.0));
        }
        m_glassView->animator().setFrame(glass);
        // Half the height keeps the ends round at the new size: 22.2 for a glass 44.4 high.
        m_glassView->setCornerRadius(glass.size.height / 2);
        if (icon)
            m_iconView->animator().setFrame(*icon);
    });
}

// Places the icon at its resting size and rounds the ends, so a height of 28 gives a radius of 14.
// The frame is set directly, without animation.
void GlassPillAppearance::layout(const ui::Rect& bounds)
{
    m_glassView->setCornerRadius(bounds.size.height / 2);
    const ui::Image image = m_iconView->image();
    if (image.isValid()) {
        const ui::Size s = image.size();
        m_iconView->setFrame(
            ui::Rect((bounds.size.width - s.width) / 2, (bounds.size.height - s.height) / 2, s.width, s.height));
    }
}

} // namespace controls
