/*
 * Declares the switch control with its appearance settings, its state and the parts it is drawn
 * from. Most setters are virtual and refresh the control at once, and the update methods are
 * virtual too, so a subclass can change one stage, such as the colours from stateColors(), and
 * leave the rest alone. Geometry comes from three inputs, the bounds, m_knobInset and
 * m_knobWidthMultiplier, which feed both the constraints and knobOffset().
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "controls/buttons/ZTSwitchKnob.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/layers/GradientLayer.h"

namespace ui {
// A forward declaration is enough, as the header holds constraints only through shared pointers.
class Constraint;
}

namespace controls {

// A layer-drawn on/off switch: a pill track with a gradient and an inner shadow, and a knob that
// slides between the ends. The action goes out only when the user toggles it.
class ZTSwitch : public ui::Control {
    Q_OBJECT
public:
    explicit ZTSwitch(const ui::Rect& frame = ui::Rect());
    ~ZTSwitch() override;

    const ui::Color& onStateTintColor() const { return m_onStateTintColor; }
    virtual void setOnStateTintColor(const ui::Color& color);
    const ui::Color& offStateTintColor() const { return m_offStateTintColor; }
    virtual void setOffStateTintColor(const ui::Color& color);
    const ui::Color& knobColor() const { return m_knobColor; }
    virtual void setKnobColor(const ui::Color& color);
    const std::optional<ui::Color>& offKnobColor() const { return m_offKnobColor; }
    virtual void setOffKnobColor(std::optional<ui::Color> color);
    const std::optional<ui::Gradient>& onStateGradient() const { return m_onStateGradient; }
    virtual void setOnStateGradient(std::optional<ui::Gradient> gradient);
    const std::optional<ui::Gradient>& offStateGradient() const { return m_offStateGradient; }
    virtual void setOffStateGradient(std::optional<ui::Gradient> gradient);
    const std::optional<ui::Color>& borderColor() const { return m_borderColor; }
    virtual void setBorderColor(std::optional<ui::Color> color);
    double borderWidth() const { return m_borderWidth; }
    virtual void setBorderWidth(double width);
    double knobWidthMultiplier() const { return m_knobWidthMultiplier; }
    virtual void setKnobWidthMultiplier(double multiplier);
    double knobInset() const { return m_knobInset; }
    virtual void setKnobInset(double inset);
    double animationDuration() const { return m_animationDuration; }
    // Only stored: the next animated change uses it, and one already running keeps its duration.
    virtual void setAnimationDuration(double seconds) { m_animationDuration = seconds; }
    const ui::Color& innerShadowColor() const { return m_innerShadowColor; }
    virtual void setInnerShadowColor(const ui::Color& color);
    double innerShadowOpacity() const { return m_innerShadowOpacity; }
    virtual void setInnerShadowOpacity(double opacity);
    bool isInteractionEnabled() const { return m_isInteractionEnabled; }
    // Turns the mouse handling off without touching isEnabled(), so the switch does not count as
    // disabled.
    virtual void setIsInteractionEnabled(bool enabled) { m_isInteractionEnabled = enabled; }
    bool isOn() const { return m_isOn; }
    // From code: moves the knob without animation; the same value changes nothing.
    virtual void setIsOn(bool on);

    virtual void setColors(const ui::Color& on, const ui::Color& off);
    virtual void setupKnob();
    virtual void updateKnobSize();
    virtual void setupLayers();
    virtual void updateInnerShadow();
    virtual void updateBorder();
    // What the track is painted with: the colours in gradient order and, optionally, a position
    // for each. No positions means the gradient layer receives an empty list.
    struct StateColors {
        std::vector<ui::Color> colors;
        std::optional<std::vector<double>> locations;
    };
    // Picks the paint for either state without changing the switch; updateState() asks for the
    // current one.
    virtual StateColors stateColors(bool on) const;
    virtual void updateState(bool animated);
    // The user toggle: animated, and it sends the action.
    virtual void toggle();
    // Ends in "on" whatever the state was; it does not flip, and does nothing visible when already
    // on.
    virtual void switchOnAnimated();
    virtual void setOnAnimated(bool on);

    ZTSwitchKnob* knobView() const { return m_knobView; }
    // The layer accessors lend plain pointers; the switch keeps its own shared ownership, so
    // callers must not delete them.
    ui::Layer* rootLayer() const { return m_rootLayer.get(); }
    ui::GradientLayer* backgroundLayer() const { return m_backgroundLayer.get(); }
    ui::Layer* innerShadow() const { return m_innerShadow.get(); }
    const std::shared_ptr<ui::Constraint>& knobStateConstraint() const { return m_knobStateConstraint; }
    // Where the knob's leading edge goes for a state.
    double knobOffset(bool on) const;

    // Already run by the constructor; calling it again has no effect.
    void awakeFromNib();
    void layout() override;
    void setFrame(const ui::Rect& frame) override;
    void viewDidMoveToWindow() override;
    void viewDidChangeEffectiveAppearance() override;
    bool acceptsFirstResponder() const override;
    // The ring follows the switch's capsule.
    double focusRingCornerRadius() const override { return bounds().height() / 2; }
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    bool accessibilityPerformPress() override;
    // Answers from the control's own flag, so the two cannot drift apart.
    bool isAccessibilityEnabled() const override { return isEnabled(); }
    void setEnabled(bool enabled) override;

private:
    // Repeats in numbers what the height constraint in updateKnobSize() states, so that offsets
    // can be computed before a layout pass. Change both together, or the knob stops short of the
    // end or runs past it.
    double knobHeight() const { return bounds().size.height - m_knobInset; }
    // Matches the width constraint in the same way: height 24 × 11/6 gives 44.
    double knobWidth() const { return knobHeight() * m_knobWidthMultiplier; }
    // Does nothing when no action is set.
    void invokeTargetAction();
    void announceValue();

    ui::Color m_onStateTintColor;
    ui::Color m_offStateTintColor;
    ui::Color m_knobColor = ui::Color::white();
    // When empty, the "off" knob uses m_knobColor as well.
    std::optional<ui::Color> m_offKnobColor;
    // When set, this hides the tint for "on"; clearing it brings the tint back. m_offStateGradient
    // does the same for "off".
    std::optional<ui::Gradient> m_onStateGradient;
    std::optional<ui::Gradient> m_offStateGradient;
    // Empty means no border, even with a width above 0.
    std::optional<ui::Color> m_borderColor;
    double m_borderWidth = 0;
    double m_knobWidthMultiplier = 11.0 / 6.0;
    // The total gap, shared by both sides: 2 leaves 1 above, below and at the resting end.
    double m_knobInset = 2.0;
    double m_animationDuration = 0.2;
    ui::Color m_innerShadowColor = ui::Color::black();
    double m_innerShadowOpacity = 0.2;
    bool m_isInteractionEnabled = true;
    // True only while toggle() or setOnAnimated() is applying a change, not for the length of the
    // animation itself.
    bool m_animating = false;
    bool m_isOn = false;
    ZTSwitchKnob* m_knobView;
    // The leading-edge constraint whose constant slides the knob.
    std::shared_ptr<ui::Constraint> m_knobStateConstraint;
    std::shared_ptr<ui::Constraint> m_knobWidthConstraint;
    std::shared_ptr<ui::Constraint> m_knobHeightConstraint;
    std::shared_ptr<ui::Layer> m_rootLayer;
    std::shared_ptr<ui::GradientLayer> m_backgroundLayer;
    std::shared_ptr<ui::Layer> m_innerShadow;
    // Keeps updateInnerShadow() from adding the layer again on later calls.
    bool m_innerShadowAdded = false;
    bool m_setUp = false;
};

} // namespace controls
