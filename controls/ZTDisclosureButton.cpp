/*
 * Shows a borderless inner button whose picture depends on the expanded state and the cell's
 * background style, and turns it when pressed. A press flips the state, sends the action and
 * starts a layer rotation; when that ends, the rotation is reset and the picture for the new state
 * appears. isUserActionPerforming_ spans this whole time and holds back further presses,
 * setExpanded calls and picture updates. For accessibility the outer view acts as the button, and
 * the inner one is hidden.
 */
#include "controls/ZTDisclosureButton.h"

#include "platform/ui/AnimationDelegate.h"
#include "platform/ui/Application.h"
#include "platform/ui/BasicAnimation.h"
#include "platform/ui/Layer.h"

ZTDisclosureButton::ZTDisclosureButton(const ui::Rect& frame) : ui::View(frame)
{
    btn_ = new ui::Button(bounds());
    setupButton();
    setAccessibilityElement(true);
    setAccessibilityRole(ui::AccessibilityRole::Button);
    setAccessibilityChildren(std::vector<ui::AccessibilityElement*>{});
    setAccessibilityExpanded(false);
}

ZTDisclosureButton::~ZTDisclosureButton() = default;

void ZTDisclosureButton::setupButton()
{
    btn_->setBezelStyle(ui::BezelStyle::RegularSquare);
    btn_->setButtonType(ui::ButtonType::MomentaryChange);
    btn_->setBordered(false);
    btn_->setFrame(bounds());
    btn_->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    btn_->setImagePosition(ui::ImagePosition::ImageOnly);
    btn_->setAction([this](QObject*) { onBtnPressed(); });
    btn_->setAccessibilityElement(false);
    addSubview(btn_);
    // The turn is a layer animation; without a layer animateRotation skips it and finishes at
    // once.
    btn_->setWantsLayer(true);
    // The background style decides between the active and the ordinary pictures, so a change of it
    // has to refresh the image.
    if (btn_->cell())
        btn_->cell()->setBackgroundStyleObserver([this](ui::BackgroundStyle) { applyTransform(); });
    applyTransform();
}

std::optional<ui::Image> ZTDisclosureButton::imageForState(bool expanded) const
{
    // A missing active picture falls back to the ordinary one: expanded and emphasized without
    // expandedActiveImage_ gives expandedImage_.
    if (btn_->cell() && btn_->cell()->backgroundStyle() == ui::BackgroundStyle::Emphasized) {
        const auto& active = expanded ? expandedActiveImage_ : collapsedActiveImage_;
        if (active)
            return active;
    }
    return expanded ? expandedImage_ : collapsedImage_;
}

void ZTDisclosureButton::showImage(bool expanded)
{
    const ui::Image image = imageForState(expanded).value_or(ui::Image());
    // The same picture either way, so a press does not change it.
    btn_->setImage(image);
    btn_->setAlternateImage(image);
}

void ZTDisclosureButton::applyTransform()
{
    // The old picture has to stay while it turns. Images and states set meanwhile are stored and
    // show up when animationDidStop calls this again.
    if (isUserActionPerforming_)
        return;
    // The rotation left by a turn is removed along with the change of picture, or the new picture
    // would appear rotated.
    if (ui::Layer* layer = btn_->layer())
        layer->setTransform(ui::LayerTransform());
    showImage(isExpanded_);
}

void ZTDisclosureButton::setCollapsedImage(std::optional<ui::Image> image)
{
    collapsedImage_ = std::move(image);
    applyTransform();
}

void ZTDisclosureButton::setExpandedImage(std::optional<ui::Image> image)
{
    expandedImage_ = std::move(image);
    applyTransform();
}

void ZTDisclosureButton::setCollapsedActiveImage(std::optional<ui::Image> image)
{
    collapsedActiveImage_ = std::move(image);
    applyTransform();
}

void ZTDisclosureButton::setExpandedActiveImage(std::optional<ui::Image> image)
{
    expandedActiveImage_ = std::move(image);
    applyTransform();
}

void ZTDisclosureButton::setContentTintColor(std::optional<ui::Color> color)
{
    btn_->setContentTintColor(color);
    applyTransform();
}

void ZTDisclosureButton::configure(const ZTDisclosureButtonConfiguration& c)
{
    setCollapsedImage(c.collapsedImage);
    setExpandedImage(c.expandedImage);
    setCollapsedActiveImage(c.collapsedActiveImage);
    setExpandedActiveImage(c.expandedActiveImage);
    // The angle and duration are read when a turn starts, so a turn already running keeps its own.
    rotationAngle_ = c.rotationAngle;
    animationDuration_ = c.animationDuration;
    setAccessibilityLabel(c.accessibilityLabel);
}

void ZTDisclosureButton::setImages(const ui::Image& collapsed, const ui::Image& expanded)
{
    setCollapsedImage(collapsed);
    setExpandedImage(expanded);
}

void ZTDisclosureButton::setIsExpanded(bool expanded)
{
    // Takes effect without a turn and without sending the action. During a running turn the value
    // is still stored, and its picture follows at the end.
    isExpanded_ = expanded;
    applyTransform();
    setAccessibilityExpanded(expanded);
}

void ZTDisclosureButton::setState(ui::ControlStateValue state)
{
    mState_ = state;
    // Only On counts as expanded; Mixed shows as collapsed, like Off.
    isExpanded_ = state == ui::ControlStateValue::On;
    applyTransform();
    setAccessibilityExpanded(isExpanded_);
}

void ZTDisclosureButton::onBtnPressed()
{
    if (isUserActionPerforming_)
        return;
    // Set before the action goes out, so a handler that calls setExpanded or triggers another
    // press changes nothing. The handler already reads the new isExpanded_.
    isUserActionPerforming_ = true;
    isExpanded_ = !isExpanded_;
    setAccessibilityExpanded(isExpanded_);
    if (action_)
        ui::Application::shared().sendAction(action_, this);
    // isExpanded_ is read again after the action, so if the handler called setIsExpanded, the turn
    // follows that value.
    animateRotation(isExpanded_, true);
}

bool ZTDisclosureButton::accessibilityPerformPress()
{
    // Takes the same path as a click, with action and turn; during a running turn it has no
    // effect.
    onBtnPressed();
    return true;
}

void ZTDisclosureButton::animateRotation(bool toExpanded, bool animated)
{
    ui::Layer* layer = btn_->layer();
    if (!animated || !layer) {
        // Without a layer nothing would ever end the turn: finish at once.
        isUserActionPerforming_ = false;
        if (layer)
            layer->setTransform(ui::LayerTransform());
        showImage(toExpanded);
        return;
    }
    const ui::Rect f = btn_->frame();
    // The layer's position is where its anchor point lies, so with the anchor at the centre it
    // must be the middle of the frame. The button then turns about its own middle without
    // shifting.
    layer->setPosition(ui::Point(f.midX(), f.midY()));
    layer->setAnchorPoint(ui::Point(0.5, 0.5));
    // Both directions start from 0, because the picture shown is the one for the old state: with a
    // rotationAngle_ of 1.5, expanding turns from 0 to 1.5 and collapsing from 0 to −1.5.
    const double angle = toExpanded ? rotationAngle_ : -rotationAngle_;
    // The layer itself takes the final angle, which it keeps until applyTransform resets it.
    layer->setValue(QStringLiteral("transform.rotation.z"), angle);
    ui::BasicAnimation turn(QStringLiteral("transform.rotation.z"));
    turn.setFromValue(0.0);
    turn.setToValue(angle);
    turn.setDuration(animationDuration_);
    // The view may be destroyed before the animation ends; the guarded pointer is then null and
    // the callback does nothing.
    QPointer<ZTDisclosureButton> self(this);
    turn.setDelegate(ui::AnimationDelegate::make(nullptr, [self](ui::Animation&, bool) {
        if (self)
            self->animationDidStop();
    }));
    layer->addAnimation(turn, QStringLiteral("transform"));
}

void ZTDisclosureButton::animationDidStop()
{
    // Cleared first, since applyTransform returns early while the flag is set.
    isUserActionPerforming_ = false;
    applyTransform();
}

void ZTDisclosureButton::setExpanded(bool expanded, bool animated)
{
    // A call for the state already held is ignored, as is any call during a turn. Unlike a press,
    // this method does not send the action.
    if (isUserActionPerforming_ || expanded == isExpanded_)
        return;
    if (animated) {
        isUserActionPerforming_ = true;
        isExpanded_ = expanded;
        setAccessibilityExpanded(expanded);
        animateRotation(expanded, true);
        return;
    }
    isExpanded_ = expanded;
    applyTransform();
    setAccessibilityExpanded(expanded);
}

void ZTDisclosureButton::viewDidMoveToWindow()
{
    ui::View::viewDidMoveToWindow();
    setAccessibilityRole(ui::AccessibilityRole::Button);
    setAccessibilityExpanded(isExpanded_);
}

ui::Rect ZTDisclosureButton::accessibilityFrame() const
{
    // Without a window there are no screen coordinates to convert to, so the frame is empty.
    if (!window())
        return ui::Rect();
    return convertRectToScreen(bounds());
}
