/*
 * Shows a borderless image button that flips between collapsed and expanded, either at once or
 * with a quarter turn. A press or setIsExpandedAnimate sets the busy flag and starts the turn;
 * animationDidStop clears the flag, applies the owner's last animated request and draws the
 * resting picture. While the flag is set, other changes update the state but leave drawing to the
 * end of the turn, so the running animation is not disturbed.
 */
#include "diskusage/controls/ZTCustomDisclosureButton.h"

#include <QPointer>

#include <cmath>

#include "platform/ui/controls/ButtonCell.h"
#include "platform/ui/layers/AnimationDelegate.h"
#include "platform/ui/layers/BasicAnimation.h"
#include "platform/ui/layers/Layer.h"

namespace diskusage {

ZTCustomDisclosureButton::ZTCustomDisclosureButton(const ui::Rect& frame) : ui::View(frame), m_btn(new ui::Button())
{
    setupButton();
}

void ZTCustomDisclosureButton::setupButton()
{
    m_btn->setBezelStyle(ui::BezelStyle::RegularSquare);
    m_btn->setButtonType(ui::ButtonType::MomentaryChange);
    m_btn->setBordered(false);
    m_btn->setFrame(bounds());
    m_btn->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    m_btn->setAction([this](QObject*) { onBtnPressed(); });
    m_btn->setImagePosition(ui::ImagePosition::ImageOnly);
    addSubview(m_btn);
    m_btn->setWantsLayer(true);
    if (m_btn->cell())
        m_btn->cell()->setBackgroundStyleObserver([this](ui::BackgroundStyle) {
            // A selected row, for example, changes the background style and with it the choice
            // between plain and active image. During a turn the redraw is left to
            // animationDidStop.
            if (!m_isUserActionPerforming)
                update(m_isExpanded, false);
        });
    if (!m_isUserActionPerforming)
        update(m_isExpanded, false);
}

void ZTCustomDisclosureButton::redrawUnlessBusy()
{
    if (!m_ignoreUpdate && !m_isUserActionPerforming)
        update(m_isExpanded, false);
}

void ZTCustomDisclosureButton::setState(ui::ControlStateValue state)
{
    m_mState = state;
    // Only On counts as expanded; each other state shows the collapsed picture.
    m_isExpanded = state == ui::ControlStateValue::On;
    m_btn->setAccessibilityExpanded(m_isExpanded);
    redrawUnlessBusy();
}

void ZTCustomDisclosureButton::setImages(std::optional<ui::Image> collapsed, std::optional<ui::Image> activeCollapsed,
    std::optional<ui::Image> expanded, std::optional<ui::Image> activeExpanded)
{
    m_colapsedImg = std::move(collapsed);
    m_activeCollapsedImg = std::move(activeCollapsed);
    m_expandedImge = std::move(expanded);
    m_activeExpandedImg = std::move(activeExpanded);
    if (!m_isUserActionPerforming)
        update(m_isExpanded, false);
}

void ZTCustomDisclosureButton::setIsExpanded(bool expanded)
{
    m_isExpanded = expanded;
    m_btn->setAccessibilityExpanded(m_isExpanded);
    redrawUnlessBusy();
}

void ZTCustomDisclosureButton::setIsExpandedAnimate(bool expanded)
{
    // Recorded before the early return, so a request made during a turn is not lost. If a press
    // expands the button and its action asks for false, the turn runs on, and animationDidStop
    // then finds false against true and settles on collapsed without a second turn.
    m_actualIsExpandedValue = expanded;
    if (expanded == m_isExpanded || m_isUserActionPerforming)
        return;
    m_isUserActionPerforming = true;
    m_ignoreUpdate = true;
    m_isExpanded = expanded;
    m_btn->setAccessibilityExpanded(m_isExpanded);
    update(expanded, true);
    m_ignoreUpdate = false;
}

void ZTCustomDisclosureButton::onBtnPressed()
{
    // Presses during a turn are dropped, action included.
    if (m_isUserActionPerforming)
        return;
    m_isUserActionPerforming = true;
    m_isExpanded = !m_isExpanded;
    m_btn->setAccessibilityExpanded(m_isExpanded);
    // The action runs after the flip, so it reads the new state, and with the busy flag already
    // set, so a setter it calls can't redraw over the coming turn.
    if (m_action)
        m_action(this);
    update(m_isExpanded, true);
}

void ZTCustomDisclosureButton::update(bool expanded, bool animated)
{
    ui::Layer* layer = m_btn->layer();
    if (animated) {
        if (!layer)
            return;
        const ui::Rect f = m_btn->frame();
        // Places the layer by its middle, so that the picture turns about its centre instead of a
        // corner.
        layer->setPosition(ui::Point(f.midX(), f.midY()));
        layer->setAnchorPoint(ui::Point(0.5, 0.5));
        const double angle = expanded ? -M_PI / 2 : M_PI / 2;
        // The layer itself takes the final angle, so the picture doesn't jump back when the
        // animation ends and before the resting image is drawn.
        layer->setValue(QStringLiteral("transform.rotation.z"), angle);
        ui::BasicAnimation turn(QStringLiteral("transform.rotation.z"));
        turn.setFromValue(0.0);
        turn.setToValue(angle);
        turn.setDuration(kTurnDuration);
        // The button may be destroyed before the turn ends; the guarded pointer then makes the
        // callback do nothing.
        QPointer<ZTCustomDisclosureButton> self(this);
        turn.setDelegate(ui::AnimationDelegate::make(nullptr, [self](ui::Animation&, bool) {
            if (self)
                self->animationDidStop();
        }));
        layer->addAnimation(turn, QStringLiteral("transform"));
        return;
    }
    // Removes the angle left by a turn; otherwise the new image, already drawn for its state,
    // would appear rotated by 90 degrees.
    if (layer)
        layer->setTransform(ui::LayerTransform());
    const bool emphasized = m_btn->cell() && m_btn->cell()->backgroundStyle() == ui::BackgroundStyle::Emphasized;
    std::optional<ui::Image> image = expanded ? m_expandedImge : m_colapsedImg;
    if (emphasized) {
        const auto& active = expanded ? m_activeExpandedImg : m_activeCollapsedImg;
        // A missing active image falls back to the plain one for the same state.
        if (active)
            image = active;
    }
    m_btn->setImage(image.value_or(ui::Image()));
    m_btn->setAlternateImage(image.value_or(ui::Image()));
}

void ZTCustomDisclosureButton::animationDidStop()
{
    m_isUserActionPerforming = false;
    if (m_actualIsExpandedValue && *m_actualIsExpandedValue != m_isExpanded) {
        m_isExpanded = *m_actualIsExpandedValue;
        m_btn->setAccessibilityExpanded(m_isExpanded);
    }
    update(m_isExpanded, false);
}

} // namespace diskusage
