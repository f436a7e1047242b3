/*
 * Turns pointer, accessibility and window events into a button state and a delayed action, leaving
 * all drawing to an appearance object. Three flags (enabled, clicked, hovered) feed state(), and
 * refresh() hands the result to the appearance. The appearance is created on first use and
 * attached once, before a layout or a style reaches it. A press goes through
 * performActionIfPossible(), which queues the action and holds further presses off while the
 * pending flag is set. Work that can outlive the button holds it through a guarded pointer.
 */
#include "controls/buttons/HoverLayerBasedButton.h"

#include <QPointer>

#include "controls/buttons/LegacyButtonAppearance.h"
#include "controls/fx/GlassPillAppearance.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/ProcessInfo.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"
#include "platform/ui/app/Window.h"

namespace controls {

HoverLayerBasedButton::HoverLayerBasedButton(const ui::Rect& frame) : ViewWithTrackingAreas(frame) {}

HoverLayerBasedButton::~HoverLayerBasedButton()
{
    removeKeyWindowObserver();
}

HoverButtonAppearance& HoverLayerBasedButton::buttonAppearance()
{
    if (!m_buttonAppearance) {
        if (platform::ProcessInfo::shared().isOperatingSystemAtLeastVersion({27, 0, 0}))
            m_buttonAppearance = std::make_unique<GlassPillAppearance>();
        else
            m_buttonAppearance = std::make_unique<LegacyButtonAppearance>();
    }
    return *m_buttonAppearance;
}

// The installed flag is cleared, so the next layout, style or window move attaches the new object.
// After a null argument, buttonAppearance() makes the default one again.
void HoverLayerBasedButton::setButtonAppearance(std::unique_ptr<HoverButtonAppearance> appearance)
{
    m_buttonAppearance = std::move(appearance);
    m_isAppearanceInstalled = false;
}

platform::dispatch::Queue& HoverLayerBasedButton::queue() const
{
    return m_queue ? *m_queue : static_cast<platform::dispatch::Queue&>(platform::dispatch::main());
}

void HoverLayerBasedButton::installAppearanceIfNeeded()
{
    if (m_isAppearanceInstalled)
        return;
    // Set before the call, so that a nested call during install returns at once instead of
    // attaching twice.
    m_isAppearanceInstalled = true;
    buttonAppearance().install(this);
}

// The order of the tests ranks the flags: a button that is both hovered and clicked reports
// clicked, and a disabled one reports disabled whatever the other two say.
HoverLayerBasedButton::ButtonState HoverLayerBasedButton::state() const
{
    if (!m_isEnabled)
        return ButtonState::disabled;
    if (m_isClicked)
        return ButtonState::clicked;
    if (m_isHovered)
        return ButtonState::isHovered;
    return ButtonState::none;
}

void HoverLayerBasedButton::refresh()
{
    buttonAppearance().update(state(), false);
}

void HoverLayerBasedButton::apply(const HoverButtonStyle& style, bool animated)
{
    installAppearanceIfNeeded();
    buttonAppearance().apply(style);
    buttonAppearance().update(state(), animated);
}

// The hover and click flags stay as they are, since state() ranks disabled above both.
void HoverLayerBasedButton::setIsEnabled(bool enabled)
{
    m_isEnabled = enabled;
    refresh();
    setAccessibilityEnabled(enabled);
}

void HoverLayerBasedButton::setIsHovered(bool hovered)
{
    const bool changed = m_isHovered != hovered;
    m_isHovered = hovered;
    if (changed)
        refresh();
}

void HoverLayerBasedButton::removeKeyWindowObserver()
{
    if (!m_keyWindowObserver.isValid())
        return;
    platform::NotificationCenter::defaultCenter().removeObserver(m_keyWindowObserver);
    m_keyWindowObserver = platform::ObserverToken();
}

void HoverLayerBasedButton::setUseCursor(std::optional<ui::Cursor> cursor)
{
    m_useCursor = std::move(cursor);
    invalidateCursorRects();
}

void HoverLayerBasedButton::resetCursorRects()
{
    ViewWithTrackingAreas::resetCursorRects();
    if (m_useCursor)
        addCursorRect(bounds(), *m_useCursor);
}

// A disabled, hidden, fully transparent or pending button drops the press. The pending flag is set
// before queuing, so a second press is refused even while the first still waits in the queue. With
// an action that runs 0.5 s, presses are accepted again about 0.7 s after it starts.
void HoverLayerBasedButton::performActionIfPossible()
{
    if (!m_isEnabled || isHidden() || alphaValue() == 0 || m_isPending)
        return;
    m_isPending = true;
    QPointer<HoverLayerBasedButton> self(this);
    // Captured separately because the action may destroy the button, after which the queue can't
    // be reached through self.
    platform::dispatch::Queue* q = &queue();
    q->async([self, q] {
        if (!self)
            return;
        if (self->m_actionBlock) {
            // The action may replace the block; run a copy.
            auto action = self->m_actionBlock;
            action();
        }
        q->after(kPressInterval, [self] {
            if (self)
                self->m_isPending = false;
        });
    });
}

void HoverLayerBasedButton::layout()
{
    ViewWithTrackingAreas::layout();
    installAppearanceIfNeeded();
    buttonAppearance().layout(bounds());
}

void HoverLayerBasedButton::viewDidChangeEffectiveAppearance()
{
    ViewWithTrackingAreas::viewDidChangeEffectiveAppearance();
    refresh();
}

void HoverLayerBasedButton::viewDidHide()
{
    ViewWithTrackingAreas::viewDidHide();
    setIsHovered(false);
}

void HoverLayerBasedButton::viewDidUnhide()
{
    ViewWithTrackingAreas::viewDidUnhide();
    // The pointer may have moved while the view was hidden, so hover is worked out afresh from its
    // position.
    setIsHovered(isMouseOverView() ? m_isEnabled : false);
}

void HoverLayerBasedButton::viewDidMoveToWindow()
{
    ViewWithTrackingAreas::viewDidMoveToWindow();
    setAccessibilityRole(ui::AccessibilityRole::Button);
    installAppearanceIfNeeded();
    // Dropped before the window test, so a button that leaves its window keeps no observer, and
    // one that changes windows doesn't listen to the old one.
    removeKeyWindowObserver();
    ui::Window* w = window();
    if (!w)
        return;
    QPointer<HoverLayerBasedButton> self(this);
    m_keyWindowObserver = platform::NotificationCenter::defaultCenter().addObserver(
        ui::WindowDidResignKeyNotification, w, [self](const platform::Notification&) {
            if (self && self->m_isHovered) {
                self->m_isHovered = false;
                self->refresh();
            }
        });
}

ui::Rect HoverLayerBasedButton::accessibilityFrame() const
{
    if (!window())
        return ui::Rect();
    return convertRectToScreen(bounds());
}

// The press takes the same path as a click, with the same conditions, and true is returned even
// when it is dropped.
bool HoverLayerBasedButton::accessibilityPerformPress()
{
    performActionIfPossible();
    return true;
}

void HoverLayerBasedButton::mouseEntered(const ui::Event& event)
{
    ViewWithTrackingAreas::mouseEntered(event);
    setIsHovered(m_isEnabled);
}

void HoverLayerBasedButton::mouseExited(const ui::Event& event)
{
    ViewWithTrackingAreas::mouseExited(event);
    setIsHovered(false);
}

void HoverLayerBasedButton::mouseDown(const ui::Event&)
{
    // Not passed on: the button takes its clicks.
    if (!m_isEnabled)
        return;
    m_isClicked = true;
    buttonAppearance().update(ButtonState::clicked, false);
}

void HoverLayerBasedButton::mouseUp(const ui::Event&)
{
    // The click flag is cleared and the look refreshed before the action is queued. A release
    // outside the button ends the press without running the action.
    m_isClicked = false;
    refresh();
    if (isMouseOverView())
        performActionIfPossible();
}

} // namespace controls
