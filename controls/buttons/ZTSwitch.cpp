/*
 * Drives an on/off switch built from a masked root layer, a gradient track, an inner shadow and a
 * knob view placed by constraints. Setup runs once, layers first, then the knob, then the first
 * painting. From then on m_isOn is the one record of the state: toggle() flips it for the user,
 * setIsOn() sets it for code, and both hand over to updateState(), which derives track colours,
 * knob colour and knob position from it. Setters store their value and rerun the update step that
 * depends on it. m_animating marks a change that should glide instead of jump.
 */
#include "controls/buttons/ZTSwitch.h"

#include <QPainterPath>

#include "controls/colors/ColorHelpers.h"
#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/Transaction.h"
#include "platform/ui/layout/Constraint.h"
#include "platform/ui/layout/ConstraintAnimator.h"

namespace controls {

ZTSwitch::ZTSwitch(const ui::Rect& frame)
    : ui::Control(frame),
      m_onStateTintColor(ui::Color::fromRGBA(0, 122.0 / 255, 1)),
      m_offStateTintColor(ui::Color::fromRGBA(142.0 / 255, 142.0 / 255, 147.0 / 255)),
      m_knobView(new ZTSwitchKnob),
      m_rootLayer(ui::Layer::create()),
      m_backgroundLayer(ui::GradientLayer::create()),
      m_innerShadow(ui::Layer::create())
{
    // Above the inner shadow, which sits at 10, so the shadow darkens the track and not the knob.
    m_knobView->layer()->setZPosition(11.0);
    // The knob is placed by explicit constraints; ones made from its autoresizing mask would
    // conflict with them.
    m_knobView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Made in code: set up as a nib would after loading.
    awakeFromNib();
}

ZTSwitch::~ZTSwitch() = default;

// The constructor already calls this, so a later call stops at the guard and adds no second set of
// layers or constraints. While the constructor runs, the virtual setup methods resolve to this
// class's versions, not to a subclass's overrides.
void ZTSwitch::awakeFromNib()
{
    if (m_setUp)
        return;
    m_setUp = true;
    setEnabled(true);
    setupLayers();
    setupKnob();
    updateBorder();
    updateState(false);
}

void ZTSwitch::setupLayers()
{
    setLayer(m_rootLayer);
    // Together with the corner radius set in layout(), the mask cuts the track to a capsule.
    m_rootLayer->setMasksToBounds(true);
    m_backgroundLayer->setAutoresizingMask(ui::Layer::WidthSizable | ui::Layer::HeightSizable);
    m_backgroundLayer->setBounds(m_rootLayer->bounds());
    m_backgroundLayer->setAnchorPoint(ui::Point(0, 0));
    m_backgroundLayer->setPosition(ui::Point(0, 0));
    m_backgroundLayer->setBorderWidth(0);
    m_backgroundLayer->setMasksToBounds(true);
    // The gradient axis is vertical at mid width, from y = 1 to y = 0.
    m_backgroundLayer->setStartPoint(ui::Point(0.5, 1.0));
    m_backgroundLayer->setEndPoint(ui::Point(0.5, 0.0));
    m_rootLayer->addSublayer(m_backgroundLayer);
    updateInnerShadow();
}

void ZTSwitch::setupKnob()
{
    addSubview(m_knobView);
    // Whatever constraints the knob already holds are switched off, so that only the ones made
    // here place it.
    for (const auto& c : m_knobView->constraints())
        c->setActive(false);
    // Kept in a member because sliding the knob means changing this constant. It must be stored
    // before updateKnobSize() runs: that ends in updateState(), which sets the real offset but
    // skips the knob while the member is null.
    m_knobStateConstraint = m_knobView->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), 1.0, 0.0);
    ui::Constraint::activate(
        {m_knobView->centerYAnchor().constraintEqualToAnchor(centerYAnchor()), m_knobStateConstraint});
    updateKnobSize();
}

// Replaces both size constraints, since the inset and the multiplier are fixed into them when they
// are made. With the default inset 2 and multiplier 11/6, a switch 26 high gets a knob 24 high and
// 44 wide.
void ZTSwitch::updateKnobSize()
{
    // The height constraint refers to the switch, so the knob must already be inside it.
    if (!m_knobView->superview())
        return;
    // The two are made together, so testing one covers both. Left active, the old pair would
    // contradict the new one.
    if (m_knobHeightConstraint)
        ui::Constraint::deactivate({m_knobHeightConstraint, m_knobWidthConstraint});
    m_knobHeightConstraint = m_knobView->heightAnchor().constraintEqualToAnchor(heightAnchor(), 1.0, -m_knobInset);
    m_knobWidthConstraint
        = m_knobView->widthAnchor().constraintEqualToAnchor(m_knobView->heightAnchor(), m_knobWidthMultiplier, 0.0);
    ui::Constraint::activate({m_knobHeightConstraint, m_knobWidthConstraint});
    // The "on" offset depends on the knob's width, so it is worked out again.
    updateState(false);
}

// Safe to repeat: each call rebuilds the path and settings for the current bounds, and only the
// first adds the layer.
void ZTSwitch::updateInnerShadow()
{
    const ui::Rect b = bounds();
    m_innerShadow->setFrame(b);
    m_innerShadow->setAutoresizingMask(ui::Layer::WidthSizable | ui::Layer::HeightSizable);
    // A ring: the area between the grown outline and the reversed inner one casts the shadow.
    const QRectF inner(0, 0, b.size.width, b.size.height);
    const QRectF outer = inner.adjusted(-3, -3, 3, 3);
    QPainterPath ring;
    // Both outlines use half their own height as radius: for a 26-high switch the inner radius is
    // 13 and the outer, 3 larger on each side, is 16.
    ring.addRoundedRect(outer, outer.height() / 2, outer.height() / 2);
    QPainterPath hole;
    hole.addRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    // Opposite winding makes the middle cancel under a non-zero winding rule, which leaves just
    // the rim.
    ring.addPath(hole.toReversed());
    m_innerShadow->setShadowPath(ring);
    m_innerShadow->setMasksToBounds(true);
    m_innerShadow->setShadowColor(appropriateAppearanceColor(m_innerShadowColor));
    m_innerShadow->setShadowOffset(ui::Size(0, 0));
    m_innerShadow->setShadowOpacity(m_innerShadowOpacity);
    m_innerShadow->setShadowRadius(5.0);
    m_innerShadow->setCornerRadius(b.size.height / 2);
    m_innerShadow->setZPosition(10.0);
    if (!m_innerShadowAdded) {
        m_innerShadowAdded = true;
        m_rootLayer->addSublayer(m_innerShadow);
    }
}

// Without a colour the drawn width is 0 on both track and knob, whatever m_borderWidth holds; the
// stored width takes effect once a colour is set. The knob receives the colour unresolved and
// resolves it itself.
void ZTSwitch::updateBorder()
{
    if (m_borderColor) {
        m_rootLayer->setBorderColor(appropriateAppearanceColor(*m_borderColor));
        m_rootLayer->setBorderWidth(m_borderWidth);
    } else {
        m_rootLayer->setBorderColor(ui::Color::clear());
        m_rootLayer->setBorderWidth(0);
    }
    m_knobView->setBorderColor(m_borderColor);
    m_knobView->setBorderWidth(m_borderColor ? m_borderWidth : 0);
}

ZTSwitch::StateColors ZTSwitch::stateColors(bool on) const
{
    // A gradient set for the state wins over that state's tint.
    const auto& gradient = on ? m_onStateGradient : m_offStateGradient;
    const ui::Color& tint = on ? m_onStateTintColor : m_offStateTintColor;
    if (gradient) {
        StateColors result;
        for (const ui::Color& c : gradient->colors())
            result.colors.push_back(appropriateAppearanceColor(c));
        result.locations = gradient->locations();
        return result;
    }
    // The tint fills both stops, so the gradient layer paints one flat colour.
    return {{tint, tint}, std::nullopt};
}

// Half the inset is left free at either end. At 80 × 26 with the default inset and multiplier the
// knob is 44 wide, so "off" gives 1 and "on" gives 80 - 44 - 1 = 35.
double ZTSwitch::knobOffset(bool on) const
{
    if (!on)
        return m_knobInset / 2;
    return bounds().size.width - knobWidth() - m_knobInset / 2;
}

// Reads m_isOn, so callers change the state first. It can be repeated at any time, which is why
// the setters simply call it again.
void ZTSwitch::updateState(bool animated)
{
    const double offset = knobOffset(m_isOn);
    ui::Transaction::begin();
    if (animated)
        ui::Transaction::setAnimationDuration(m_animationDuration);
    else
        ui::Transaction::setDisableActions(true);
    const StateColors colors = stateColors(m_isOn);
    m_backgroundLayer->setColors(QList<ui::Color>(colors.colors.begin(), colors.colors.end()));
    // An empty list stands for a gradient without explicit stop positions.
    m_backgroundLayer->setLocations(
        colors.locations ? QList<double>(colors.locations->begin(), colors.locations->end()) : QList<double>());
    m_knobView->setKnobColor(m_isOn ? m_knobColor : m_offKnobColor.value_or(m_knobColor));
    if (m_knobStateConstraint) {
        if (animated) {
            ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& context) {
                // The same duration as the transaction, so the knob and the track colours finish
                // together.
                context.setDuration(m_animationDuration);
                m_knobStateConstraint->animator().setConstant(offset);
            });
        } else {
            m_knobStateConstraint->setConstant(offset);
        }
    }
    ui::Transaction::commit();
}

// The value is stored before the notification goes out, so a listener that reads it back gets the
// new state.
void ZTSwitch::announceValue()
{
    setAccessibilityValue(m_isOn);
    ui::Accessibility::post(static_cast<ui::View*>(this), ui::Accessibility::Notification::ValueChanged);
}

void ZTSwitch::setIsOn(bool on)
{
    // An unchanged value is neither repainted nor announced.
    if (m_isOn == on)
        return;
    m_isOn = on;
    updateState(m_animating);
    announceValue();
}

// Flips the state directly instead of through setIsOn(), and is the path that sends the action.
void ZTSwitch::toggle()
{
    m_animating = true;
    m_isOn = !m_isOn;
    updateState(true);
    announceValue();
    // Cleared before the action goes out, so a handler that calls setIsOn() moves the knob without
    // animation. The handler also finds isOn() already updated.
    m_animating = false;
    invokeTargetAction();
}

void ZTSwitch::switchOnAnimated()
{
    setOnAnimated(true);
}

// The flag is what makes setIsOn() animate; it is lowered again even when the value was the same.
// No action is sent.
void ZTSwitch::setOnAnimated(bool on)
{
    m_animating = true;
    setIsOn(on);
    m_animating = false;
}

void ZTSwitch::invokeTargetAction()
{
    if (hasAction())
        ui::Control::sendAction();
}

// Goes through the two setters, so an override of either still takes part.
void ZTSwitch::setColors(const ui::Color& on, const ui::Color& off)
{
    setOnStateTintColor(on);
    setOffStateTintColor(off);
}

void ZTSwitch::setOnStateTintColor(const ui::Color& color)
{
    m_onStateTintColor = color;
    updateState(false);
}

void ZTSwitch::setOffStateTintColor(const ui::Color& color)
{
    m_offStateTintColor = color;
    updateState(false);
}

void ZTSwitch::setKnobColor(const ui::Color& color)
{
    m_knobColor = color;
    updateState(false);
}

void ZTSwitch::setOffKnobColor(std::optional<ui::Color> color)
{
    m_offKnobColor = std::move(color);
    updateState(false);
}

void ZTSwitch::setOnStateGradient(std::optional<ui::Gradient> gradient)
{
    m_onStateGradient = std::move(gradient);
    updateState(false);
}

void ZTSwitch::setOffStateGradient(std::optional<ui::Gradient> gradient)
{
    m_offStateGradient = std::move(gradient);
    updateState(false);
}

void ZTSwitch::setBorderColor(std::optional<ui::Color> color)
{
    m_borderColor = std::move(color);
    updateBorder();
}

void ZTSwitch::setBorderWidth(double width)
{
    m_borderWidth = width;
    updateBorder();
}

void ZTSwitch::setKnobWidthMultiplier(double multiplier)
{
    m_knobWidthMultiplier = multiplier;
    updateKnobSize();
}

void ZTSwitch::setKnobInset(double inset)
{
    m_knobInset = inset;
    updateKnobSize();
}

void ZTSwitch::setInnerShadowColor(const ui::Color& color)
{
    m_innerShadowColor = color;
    updateInnerShadow();
}

void ZTSwitch::setInnerShadowOpacity(double opacity)
{
    m_innerShadowOpacity = opacity;
    updateInnerShadow();
}

// The radius follows the height, which keeps the ends half circles after a resize.
void ZTSwitch::layout()
{
    ui::Control::layout();
    m_rootLayer->setCornerRadius(bounds().size.height / 2);
}

void ZTSwitch::setFrame(const ui::Rect& frame)
{
    // First, because the shadow and the offset below are computed from the new bounds.
    ui::Control::setFrame(frame);
    // The shadow ring and the "on" offset follow the size.
    updateInnerShadow();
    // Widening from 80 to 100 at height 26 moves the "on" offset from 35 to 55, while "off" stays
    // at 1. During an animated change the constant is left to the animation.
    if (m_knobStateConstraint && !m_animating)
        m_knobStateConstraint->setConstant(knobOffset(m_isOn));
}

void ZTSwitch::viewDidMoveToWindow()
{
    ui::Control::viewDidMoveToWindow();
    setAccessibilityElement(true);
    setAccessibilityRole(ui::AccessibilityRole::Button);
    setAccessibilitySubrole(ui::AccessibilitySubrole::Switch);
}

// The layers hold colours resolved for the earlier appearance, so the border and gradient colours
// are resolved again. The state is the same, hence no animation.
void ZTSwitch::viewDidChangeEffectiveAppearance()
{
    ui::Control::viewDidChangeEffectiveAppearance();
    updateBorder();
    updateState(false);
}

// Desktops here let the keyboard reach every control, as full keyboard access does.
bool ZTSwitch::acceptsFirstResponder() const
{
    return true;
}

void ZTSwitch::mouseDown(const ui::Event& event)
{
    // The press is consumed here because the switch acts on release; the base class sees the event
    // only when the switch does not respond to the mouse.
    if (isEnabled() && m_isInteractionEnabled)
        return;
    ui::Control::mouseDown(event);
}

void ZTSwitch::mouseUp(const ui::Event& event)
{
    // The same condition as in mouseDown(), so press and release go to the same handler.
    if (isEnabled() && m_isInteractionEnabled) {
        toggle();
        return;
    }
    ui::Control::mouseUp(event);
}

bool ZTSwitch::accessibilityPerformPress()
{
    toggle();
    return true;
}

void ZTSwitch::setEnabled(bool enabled)
{
    ui::Control::setEnabled(enabled);
    // Keeps what assistive technology is told in step with the control.
    setAccessibilityEnabled(enabled);
}

} // namespace controls
