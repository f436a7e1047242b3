/*
 * Funnels mouse callbacks, a tracking area and window notifications into three setters, which
 * store the flag first and tell the delegate afterwards, so a delegate that reads the view back
 * finds the new value. Where enter and exit events cannot be relied on, such as a window resize or
 * the end of a press, hover is measured again from the pointer's position. The window observers
 * belong to one window and are rebuilt on a move to another. A view built in code has no tracking
 * area until awakeFromNib() or setTrackMouseMovedEvents() installs the first one.
 */
#include "controls/ZTEventAnnouncerView.h"

#include "controls/ViewExtensions.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/Window.h"

ZTEventAnnouncerView::ZTEventAnnouncerView(const ui::Rect& frame) : ColoredView(frame)
{
    isTrackingEnable_ = true;
}

ZTEventAnnouncerView::~ZTEventAnnouncerView()
{
    stopObservingWindow();
}

void ZTEventAnnouncerView::setPressed(bool pressed)
{
    isPressed_ = pressed;
    tell([this](ZTEventAnnouncerViewDelegate& d) { d.isPressedChanged(*this); });
}

void ZTEventAnnouncerView::setInKeyWindow(bool inKey)
{
    isInKeyWindow_ = inKey;
    tell([this](ZTEventAnnouncerViewDelegate& d) { d.isInKeyWindowChanged(*this); });
}

void ZTEventAnnouncerView::setHovered(bool hovered)
{
    isHovered_ = hovered;
    tell([this](ZTEventAnnouncerViewDelegate& d) { d.isHoveredChanged(*this); });
    // Without a hovered cursor the view's cursor is left untouched; with one, the end of a hover
    // sets the plain arrow, not whatever cursor was set before.
    if (hoveredCursor_)
        setCursor(hovered ? hoveredCursor_->qcursor() : QCursor(Qt::ArrowCursor));
}

void ZTEventAnnouncerView::installTrackingArea()
{
    if (trackingArea_)
        removeTrackingArea(trackingArea_);
    // Cleared before the early return, so the pointer never names an area that was already
    // removed; updateTrackingAreas() reads null as "tracking not started".
    trackingArea_.reset();
    if (!isTrackingEnable_)
        return;
    unsigned options = ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveAlways;
    if (trackMouseMovedEvents_)
        options |= ui::TrackingArea::MouseMoved;
    // The area is fixed to the bounds of this moment, so a change of size needs a new one.
    trackingArea_ = std::make_shared<ui::TrackingArea>(bounds(), options, this);
    addTrackingArea(trackingArea_);
}

void ZTEventAnnouncerView::setTrackMouseMovedEvents(bool on)
{
    trackMouseMovedEvents_ = on;
    installTrackingArea();
}

void ZTEventAnnouncerView::awakeFromNib()
{
    isTrackingEnable_ = true;
    installTrackingArea();
}

void ZTEventAnnouncerView::updateTrackingAreas()
{
    // Only renews an existing area; it does not start tracking by itself.
    if (trackingArea_)
        installTrackingArea();
    ColoredView::updateTrackingAreas();
    setHovered(ViewExtensions::isMouseOverView(this));
}

void ZTEventAnnouncerView::mouseDown(const ui::Event& event)
{
    setPressed(true);
    // The release comes to mouseUp through the press's implicit grab; drags announce nothing.
}

void ZTEventAnnouncerView::mouseUp(const ui::Event& event)
{
    mouseReleased();
}

void ZTEventAnnouncerView::mouseReleased()
{
    // A press already ended by hiding or by leaving the window makes a late release do nothing, so
    // it cannot select.
    if (!isPressed_)
        return;
    // The delegate hears of the release before the selection. Press inside, drag out and release
    // gives isPressedChanged and, if still hovered, isHoveredChanged, but no shouldSelect.
    setPressed(false);
    const bool over = ViewExtensions::isMouseOverView(this);
    if (over)
        tell([this](ZTEventAnnouncerViewDelegate& d) { d.shouldSelect(*this); });
    if (isHovered_ && !over)
        setHovered(false);
}

void ZTEventAnnouncerView::hideEvent(QHideEvent* event)
{
    ColoredView::hideEvent(event);
    // A press whose view went away has no release to wait for.
    if (isPressed_)
        setPressed(false);
}

void ZTEventAnnouncerView::mouseEntered(const ui::Event&) { setHovered(true); }
void ZTEventAnnouncerView::mouseExited(const ui::Event&) { setHovered(false); }

void ZTEventAnnouncerView::mouseMoved(const ui::Event& event)
{
    ColoredView::mouseMoved(event);
    // Measured rather than assumed true, and announced for each move, even when the answer is the
    // same.
    if (trackMouseMovedEvents_)
        setHovered(ViewExtensions::isMouseOverView(this));
}

void ZTEventAnnouncerView::resetCursorRects()
{
    ColoredView::resetCursorRects();
    if (hoveredCursor_)
        addCursorRect(bounds(), *hoveredCursor_);
}

// The handlers capture a bare this, so their tokens must be removed before the view dies. Clearing
// the list makes a repeated call harmless.
void ZTEventAnnouncerView::stopObservingWindow()
{
    auto& center = platform::NotificationCenter::defaultCenter();
    for (const auto& t : windowTokens_)
        center.removeObserver(t);
    windowTokens_.clear();
}

void ZTEventAnnouncerView::viewDidMoveToWindow()
{
    ColoredView::viewDidMoveToWindow();
    // Must come before the new observers are added, or the previous window would go on changing
    // this view's state.
    stopObservingWindow();
    ui::Window* w = window();
    if (w) {
        auto& center = platform::NotificationCenter::defaultCenter();
        windowTokens_.push_back(center.addObserver(this, ui::WindowDidResignKeyNotification, w,
                                                   [this](const platform::Notification&) { windowDidResignKey(); }));
        windowTokens_.push_back(center.addObserver(this, ui::WindowDidBecomeKeyNotification, w,
                                                   [this](const platform::Notification&) { windowDidBecomeKey(); }));
        windowTokens_.push_back(center.addObserver(this, ui::WindowDidResizeNotification, w,
                                                   [this](const platform::Notification&) {
                                                       setHovered(ViewExtensions::isMouseOverView(this));
                                                   }));
    } else if (isPressed_) {
        // The release would go to a window this view has left, so the press ends here without a
        // selection.
        setPressed(false);
    }
    // Asked directly, because joining a window that is already key brings no notification; without
    // a window the answer is false.
    setInKeyWindow(w && w->isKeyWindow());
}

void ZTEventAnnouncerView::windowDidResignKey()
{
    // Hover ends with the key state, but a later mouseEntered() sets it again even if the window
    // is still not key.
    setHovered(false);
    ui::Window* w = window();
    setInKeyWindow(w && w->isKeyWindow());
}

void ZTEventAnnouncerView::windowDidBecomeKey()
{
    ui::Window* w = window();
    setInKeyWindow(w && w->isKeyWindow());
}
