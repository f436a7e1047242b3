#include "controls/NSHoveredView.h"

#include <QPointer>

#include "controls/ViewExtensions.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/Window.h"

NSHoveredView::NSHoveredView(const ui::Rect& frame) : ui::View(frame) {}

NSHoveredView::~NSHoveredView()
{
    // The monitor must not outlive the view.
    removeEventsMonitor();
    if (resignToken_.isValid())
        platform::NotificationCenter::defaultCenter().removeObserver(resignToken_);
}

void NSHoveredView::removeEventsMonitor()
{
    if (!eventsMonitor_)
        return;
    ui::EventMonitor::removeMonitor(eventsMonitor_);
    eventsMonitor_.reset();
}

void NSHoveredView::changeHovered(bool hovered)
{
    if (hovered == isHovered_)
        return;
    isHovered_ = hovered;
    removeEventsMonitor();
    if (hovered) {
        QPointer<NSHoveredView> self(this);
        eventsMonitor_ = ui::EventMonitor::addLocalMonitor(ui::eventMaskFor(ui::EventType::MouseMoved),
                                                           [self](const ui::Event& e) -> const ui::Event* {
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
    if (trackingArea_)
        removeTrackingArea(trackingArea_);
    trackingArea_.reset();
    if (!isTrackingEnable_)
        return;
    trackingArea_ = std::make_shared<ui::TrackingArea>(
        bounds(), ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveInKeyWindow, this);
    addTrackingArea(trackingArea_);
}

void NSHoveredView::setTrackingEnable(bool on)
{
    isTrackingEnable_ = on;
    installTrackingArea();
}

void NSHoveredView::awakeFromNib()
{
    installTrackingArea();
}

void NSHoveredView::updateTrackingAreas()
{
    if (trackingArea_)
        installTrackingArea();
    ui::View::updateTrackingAreas();
    changeHovered(reevaluated());
}

void NSHoveredView::setHidden(bool hidden)
{
    const bool was = isHidden();
    ui::View::setHidden(hidden);
    if (was != hidden && resetHoverOnHiding_)
        changeHovered(reevaluated());
}

void NSHoveredView::viewDidUnhide()
{
    ui::View::viewDidUnhide();
    if (resetHoverOnHiding_)
        changeHovered(reevaluated());
}

void NSHoveredView::mouseEntered(const ui::Event&) { changeHovered(true); }
void NSHoveredView::mouseExited(const ui::Event&) { changeHovered(false); }

void NSHoveredView::viewDidMoveToWindow()
{
    ui::View::viewDidMoveToWindow();
    auto& center = platform::NotificationCenter::defaultCenter();
    if (resignToken_.isValid())
        center.removeObserver(resignToken_);
    resignToken_ = {};
    if (ui::Window* w = window())
        resignToken_ = center.addObserver(this, ui::WindowDidResignKeyNotification, w,
                                          [this](const platform::Notification&) { windowDidResignKey(); });
}

void NSHoveredView::windowDidResignKey()
{
    changeHovered(false);
}
