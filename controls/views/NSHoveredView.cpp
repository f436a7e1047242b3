/*
 * Funnels the hover signals into changeHovered: enter and exit events, the mouse-moved monitor,
 * tracking-area updates, hiding and unhiding, and the window losing key status. That method alone
 * writes m_isHovered, keeps a monitor only while hovered, and reports real changes to the closure.
 * The tracking area is first installed by awakeFromNib or setTrackingEnable; updateTrackingAreas
 * merely replaces an existing one.
 */
#include "controls/views/NSHoveredView.h"

#include <QPointer>

#include "controls/views/ViewExtensions.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Window.h"

namespace controls {

NSHoveredView::NSHoveredView(const ui::Rect& frame) : ui::View(frame) {}

NSHoveredView::~NSHoveredView()
{
    // The monitor must not outlive the view.
    removeEventsMonitor();
    if (m_resignToken.isValid())
        platform::NotificationCenter::defaultCenter().removeObserver(m_resignToken);
}

void NSHoveredView::removeEventsMonitor()
{
    if (!m_eventsMonitor)
        return;
    ui::EventMonitor::removeMonitor(m_eventsMonitor);
    m_eventsMonitor.reset();
}

void NSHoveredView::changeHovered(bool hovered)
{
    // Repeated signals stop here, so an enter event followed by a monitor check that still finds
    // the pointer inside reports true once.
    if (hovered == m_isHovered)
        return;
    m_isHovered = hovered;
    removeEventsMonitor();
    if (hovered) {
        // The closure holds a QPointer, which turns null when the view is destroyed, and it hands
        // the event back unchanged.
        QPointer<NSHoveredView> self(this);
        m_eventsMonitor = ui::EventMonitor::addLocalMonitor(
            ui::eventMaskFor(ui::EventType::MouseMoved), [self](const ui::Event& e) -> const ui::Event* {
                if (self)
                    self->changeHovered(ViewExtensions::isMouseOverView(self));
                return &e;
            });
    }
    if (onHoveredValueChanged)
        onHoveredValueChanged(hovered);
}

bool NSHoveredView::reevaluated() const
{
    ui::Window* w = window();
    return w && w->isKeyWindow() && ViewExtensions::isMouseOverView(this);
}

void NSHoveredView::installTrackingArea()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea);
    m_trackingArea.reset();
    if (!m_isTrackingEnable)
        return;
    // The area covers the bounds as they are now, so it must be rebuilt when they change.
    m_trackingArea = std::make_shared<ui::TrackingArea>(
        bounds(), ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveInKeyWindow, this);
    addTrackingArea(m_trackingArea);
}

void NSHoveredView::setTrackingEnable(bool on)
{
    m_isTrackingEnable = on;
    installTrackingArea();
}

void NSHoveredView::awakeFromNib()
{
    installTrackingArea();
}

void NSHoveredView::updateTrackingAreas()
{
    if (m_trackingArea)
        installTrackingArea();
    ui::View::updateTrackingAreas();
    changeHovered(reevaluated());
}

void NSHoveredView::setHidden(bool hidden)
{
    // Read before the base call, so that a real switch can be told from a repeated value.
    const bool was = isHidden();
    ui::View::setHidden(hidden);
    if (was != hidden && m_resetHoverOnHiding)
        changeHovered(reevaluated());
}

void NSHoveredView::viewDidUnhide()
{
    ui::View::viewDidUnhide();
    if (m_resetHoverOnHiding)
        changeHovered(reevaluated());
}

void NSHoveredView::mouseEntered(const ui::Event&)
{
    changeHovered(true);
}
void NSHoveredView::mouseExited(const ui::Event&)
{
    changeHovered(false);
}

void NSHoveredView::viewDidMoveToWindow()
{
    ui::View::viewDidMoveToWindow();
    auto& center = platform::NotificationCenter::defaultCenter();
    // The old registration goes first, so the view listens only to the window it is in now, and to
    // none after leaving one.
    if (m_resignToken.isValid())
        center.removeObserver(m_resignToken);
    m_resignToken = {};
    if (ui::Window* w = window())
        m_resignToken = center.addObserver(this, ui::WindowDidResignKeyNotification, w,
            [this](const platform::Notification&) { windowDidResignKey(); });
}

void NSHoveredView::windowDidResignKey()
{
    changeHovered(false);
}

} // namespace controls
