/*
 * Wraps a borderless image button and shows expansion by swapping its picture, with a layer
 * rotation in between. A press or an animated setExpanded raises m_isUserActionPerforming, stores
 * the new value and starts the turn; animationDidStop lowers the flag and calls applyTransform,
 * which clears the rotation and shows the new picture. While the flag is up applyTransform does
 * nothing, so pictures and values set during a turn appear when it ends. The outer view is the
 * accessibility element and the inner button is hidden from it.
 */
#include "controls/buttons/ZTDisclosureButton.h"

#include "platform/ui/app/Application.h"
#include "platform/ui/layers/AnimationDelegate.h"
#include "platform/ui/layers/BasicAnimation.h"
#include "platform/ui/layers/Layer.h"

namespace controls {

ZTDisclosureButton::ZTDisclosureButton(const ui::Rect& frame) : ui::View(frame)
{
    m_btn = new ui::Button(bounds());
    setupButton();
    setAccessibilityElement(true);
    setAccessibilityRole(ui::AccessibilityRole::Button);
    setAccessibilityChildren(std::vector<ui::AccessibilityElement*>{});
    setAccessibilityExpanded(false);
}

ZTDisclosureButton::~ZTDisclosureButton() = default;

void ZTDisclosureButton::setupButton()
{
    m_btn->setBezelStyle(ui::BezelStyle::RegularSquare);
    m_btn->setButtonType(ui::ButtonType::MomentaryChange);
    m_btn->setBordered(false);
    m_btn->setFrame(bounds());
    m_btn->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    m_btn->setImagePosition(ui::ImagePosition::ImageOnly);
    m_btn->setAction([this](QObject*) { onBtnPressed(); });
    m_btn->setAccessibilityElement(false);
    addSubview(m_btn);
    // The rotation runs on this layer; without one, animateRotation finishes at once.
    m_btn->setWantsLayer(true);
    // The choice of picture depends on the background style, so a change of style has to pick it
    // again.
    if (m_btn->cell())
        m_btn->cell()->setBackgroundStyleObserver([this](ui::BackgroundStyle) { applyTransform(); });
    applyTransform();
}

std::optional<ui::Image> ZTDisclosureButton::imageForState(bool expanded) const
{
    // On an emphasized background a missing active image falls back to the plain image of the same
    // state.
    if (m_btn->cell() && m_btn->cell()->backgroundStyle() == ui::BackgroundStyle::Emphasized) {
        const auto& active = expanded ? m_expandedActiveImage : m_collapsedActiveImage;
        if (active)
            return active;
    }
    return expanded ? m_expandedImage : m_collapsedImage;
}

void ZTDisclosureButton::showImage(bool expanded)
{
    const ui::Image image = imageForState(expanded).value_or(ui::Image());
    // The same picture either way, so a press does not change it.
    m_btn->setImage(image);
    m_btn->setAlternateImage(image);
}

void ZTDisclosureButton::applyTransform()
{
    // Resetting the layer now would break off the visible turn; animationDidStop calls this again
    // once the flag is down.
    if (m_isUserActionPerforming)
        return;
    // Each state has its own picture, so the rotation left by a turn must go, or the new picture
    // would appear turned.
    if (ui::Layer* layer = m_btn->layer())
        layer->setTransform(ui::LayerTransform());
    showImage(m_isExpanded);
}

void ZTDisclosureButton::setCollapsedImage(std::optional<ui::Image> image)
{
    m_collapsedImage = std::move(image);
    applyTransform();
}

void ZTDisclosureButton::setExpandedImage(std::optional<ui::Image> image)
{
    m_expandedImage = std::move(image);
    applyTransform();
}

void ZTDisclosureButton::setCollapsedActiveImage(std::optional<ui::Image> image)
{
    m_collapsedActiveImage = std::move(image);
    applyTransform();
}

void ZTDisclosureButton::setExpandedActiveImage(std::optional<ui::Image> image)
{
    m_expandedActiveImage = std::move(image);
    applyTransform();
}

void ZTDisclosureButton::setContentTintColor(std::optional<ui::Color> color)
{
    m_btn->setContentTintColor(color);
    applyTransform();
}

void ZTDisclosureButton::configure(const ZTDisclosureButtonConfiguration& c)
{
    // Each image setter refreshes the picture for the current expansion, which this call does not
    // change. The angle and duration apply from the next turn on.
    setCollapsedImage(c.collapsedImage);
    setExpandedImage(c.expandedImage);
    setCollapsedActiveImage(c.collapsedActiveImage);
    setExpandedActiveImage(c.expandedActiveImage);
    m_rotationAngle = c.rotationAngle;
    m_animationDuration = c.animationDuration;
    setAccessibilityLabel(c.accessibilityLabel);
}

void ZTDisclosureButton::setImages(const ui::Image& collapsed, const ui::Image& expanded)
{
    setCollapsedImage(collapsed);
    setExpandedImage(expanded);
}

void ZTDisclosureButton::setIsExpanded(bool expanded)
{
    // During a turn the value is stored at once, but its picture waits for the end of the turn.
    m_isExpanded = expanded;
    applyTransform();
    setAccessibilityExpanded(expanded);
}

void ZTDisclosureButton::setState(ui::ControlStateValue state)
{
    m_mState = state;
    // Mixed counts as collapsed, just as off does.
    m_isExpanded = state == ui::ControlStateValue::On;
    applyTransform();
    setAccessibilityExpanded(m_isExpanded);
}

void ZTDisclosureButton::onBtnPressed()
{
    if (m_isUserActionPerforming)
        return;
    // Raised before the action is sent, so a setExpanded call from the receiver is ignored and
    // cannot start a second turn.
    m_isUserActionPerforming = true;
    m_isExpanded = !m_isExpanded;
    setAccessibilityExpanded(m_isExpanded);
    if (m_action)
        ui::Application::shared().sendAction(m_action, this);
    animateRotation(m_isExpanded, true);
}

bool ZTDisclosureButton::accessibilityPerformPress()
{
    onBtnPressed();
    return true;
}

void ZTDisclosureButton::animateRotation(bool toExpanded, bool animated)
{
    ui::Layer* layer = m_btn->layer();
    if (!animated || !layer) {
        // Without a layer nothing would ever end the turn: finish at once.
        m_isUserActionPerforming = false;
        if (layer)
            layer->setTransform(ui::LayerTransform());
        showImage(toExpanded);
        return;
    }
    const ui::Rect f = m_btn->frame();
    // A layer's position is where its anchor point lies, so a centred anchor needs the frame's
    // middle as position. The arrow then turns about its own centre without jumping.
    layer->setPosition(ui::Point(f.midX(), f.midY()));
    layer->setAnchorPoint(ui::Point(0.5, 0.5));
    // With the default angle of -π/2, expanding turns from 0 to -π/2 and collapsing from 0 to π/2.
    // Both start at 0 because the old state's picture is still showing, unrotated.
    const double angle = toExpanded ? m_rotationAngle : -m_rotationAngle;
    // Sets the layer's own value to the end angle, so the arrow does not snap back between the end
    // of the animation and the swap of pictures.
    layer->setValue(QStringLiteral("transform.rotation.z"), angle);
    ui::BasicAnimation turn(QStringLiteral("transform.rotation.z"));
    turn.setFromValue(0.0);
    turn.setToValue(angle);
    turn.setDuration(m_animationDuration);
    // The animation may end after the view is gone, so the callback checks a guarded pointer. It
    // ignores its bool argument, so any stop it is told of ends the turn.
    QPointer<ZTDisclosureButton> self(this);
    turn.setDelegate(ui::AnimationDelegate::make(nullptr, [self](ui::Animation&, bool) {
        if (self)
            self->animationDidStop();
    }));
    layer->addAnimation(turn, QStringLiteral("transform"));
}

void ZTDisclosureButton::animationDidStop()
{
    m_isUserActionPerforming = false;
    applyTransform();
}

void ZTDisclosureButton::setExpanded(bool expanded, bool animated)
{
    if (m_isUserActionPerforming || expanded == m_isExpanded)
        return;
    if (animated) {
        // Must be raised before the turn starts, or a change of image or background would reset
        // the layer halfway. Unlike a press, this path sends no action.
        m_isUserActionPerforming = true;
        m_isExpanded = expanded;
        setAccessibilityExpanded(expanded);
        animateRotation(expanded, true);
        return;
    }
    m_isExpanded = expanded;
    applyTransform();
    setAccessibilityExpanded(expanded);
}

void ZTDisclosureButton::viewDidMoveToWindow()
{
    ui::View::viewDidMoveToWindow();
    setAccessibilityRole(ui::AccessibilityRole::Button);
    setAccessibilityExpanded(m_isExpanded);
}

ui::Rect ZTDisclosureButton::accessibilityFrame() const
{
    // Without a window there is no place on screen to convert to, so the frame is empty.
    if (!window())
        return ui::Rect();
    return convertRectToScreen(bounds());
}

} // namespace controls
