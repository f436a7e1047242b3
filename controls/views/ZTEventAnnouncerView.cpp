#include "controls/views/ZTEventAnnouncerView.h"

#include "controls/views/ViewExtensions.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Window.h"

#include <QWidget>

namespace controls {

namespace {
// Long enough to span the frames of a move, short enough to follow it at once to the eye.
constexpr int kHoverRecheckMs = 100;
} // namespace

ZTEventAnnouncerView::ZTEventAnnouncerView(const ui::Rect& frame) : ColoredView(frame)
{
    m_isTrackingEnable = true;
    m_hoverRecheck.setSingleShot(true);
    m_hoverRecheck.setInterval(kHoverRecheckMs);
    connect(&m_hoverRecheck, &QTimer::timeout, this, [this] {
        const QWidget* top = windowWidget();
        setHovered(top && top->underMouse() && ViewExtensions::isMouseOverView(this));
    });
}

ZTEventAnnouncerView::~ZTEventAnnouncerView()
{
    stopObservingWindow();
}

void ZTEventAnnouncerView::setPressed(bool pressed)
{
    m_isPressed = pressed;
    tell([this](ZTEventAnnouncerViewDelegate& d) { d.isPressedChanged(*this); });
}

void ZTEventAnnouncerView::setInKeyWindow(bool inKey)
{
    m_isInKeyWindow = inKey;
    tell([this](ZTEventAnnouncerViewDelegate& d) { d.isInKeyWindowChanged(*this); });
}

void ZTEventAnnouncerView::setHovered(bool hovered)
{
    m_isHovered = hovered;
    tell([this](ZTEventAnnouncerViewDelegate& d) { d.isHoveredChanged(*this); });
    if (m_hoveredCursor)
        setCursor(hovered ? m_hoveredCursor->qcursor() : QCursor(Qt::ArrowCursor));
}

void ZTEventAnnouncerView::installTrackingArea()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea);
    m_trackingArea.reset();
    if (!m_isTrackingEnable)
        return;
    unsigned options = ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveAlways;
    if (m_trackMouseMovedEvents)
        options |= ui::TrackingArea::MouseMoved;
    m_trackingArea = std::make_shared<ui::TrackingArea>(bounds(), options, this);
    addTrackingArea(m_trackingArea);
}

void ZTEventAnnouncerView::setTrackMouseMovedEvents(bool on)
{
    m_trackMouseMovedEvents = on;
    installTrackingArea();
}

void ZTEventAnnouncerView::awakeFromNib()
{
    m_isTrackingEnable = true;
    installTrackingArea();
}

void ZTEventAnnouncerView::updateTrackingAreas()
{
    if (m_trackingArea)
        installTrackingArea();
    ColoredView::updateTrackingAreas();
    // Called on every frame of a moving view, and asking where the pointer is costs a round
    // trip to the display server: a window the pointer is not in holds no view under it (its
    // entry, when one is on its way, still comes to the tracking area), and in the pointer's
    // window the question waits until the view has stopped moving.
    const QWidget* top = windowWidget();
    if (top && top->underMouse()) {
        m_hoverRecheck.start();
        return;
    }
    m_hoverRecheck.stop();
    setHovered(false);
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
    if (!m_isPressed)
        return;
    setPressed(false);
    const bool over = ViewExtensions::isMouseOverView(this);
    if (over)
        tell([this](ZTEventAnnouncerViewDelegate& d) { d.shouldSelect(*this); });
    if (m_isHovered && !over)
        setHovered(false);
}

void ZTEventAnnouncerView::hideEvent(QHideEvent* event)
{
    ColoredView::hideEvent(event);
    // A press whose view went away has no release to wait for.
    if (m_isPressed)
        setPressed(false);
}

void ZTEventAnnouncerView::mouseEntered(const ui::Event&)
{
    setHovered(true);
}
void ZTEventAnnouncerView::mouseExited(const ui::Event&)
{
    setHovered(false);
}

void ZTEventAnnouncerView::mouseMoved(const ui::Event& event)
{
    ColoredView::mouseMoved(event);
    if (m_trackMouseMovedEvents)
        setHovered(ViewExtensions::isMouseOverView(this));
}

void ZTEventAnnouncerView::resetCursorRects()
{
    ColoredView::resetCursorRects();
    if (m_hoveredCursor)
        addCursorRect(bounds(), *m_hoveredCursor);
}

void ZTEventAnnouncerView::stopObservingWindow()
{
    auto& center = platform::NotificationCenter::defaultCenter();
    for (const auto& t : m_windowTokens)
        center.removeObserver(t);
    m_windowTokens.clear();
}

void ZTEventAnnouncerView::viewDidMoveToWindow()
{
    ColoredView::viewDidMoveToWindow();
    stopObservingWindow();
    ui::Window* w = window();
    if (w) {
        auto& center = platform::NotificationCenter::defaultCenter();
        m_windowTokens.push_back(center.addObserver(this, ui::WindowDidResignKeyNotification, w,
            [this](const platform::Notification&) { windowDidResignKey(); }));
        m_windowTokens.push_back(center.addObserver(this, ui::WindowDidBecomeKeyNotification, w,
            [this](const platform::Notification&) { windowDidBecomeKey(); }));
        m_windowTokens.push_back(center.addObserver(this, ui::WindowDidResizeNotification, w,
            [this](const platform::Notification&) { setHovered(ViewExtensions::isMouseOverView(this)); }));
    } else if (m_isPressed) {
        setPressed(false);
    }
    setInKeyWindow(w && w->isKeyWindow());
}

void ZTEventAnnouncerView::windowDidResignKey()
{
    setHovered(false);
    ui::Window* w = window();
    setInKeyWindow(w && w->isKeyWindow());
}

void ZTEventAnnouncerView::windowDidBecomeKey()
{
    ui::Window* w = window();
    setInKeyWindow(w && w->isKeyWindow());
}

} // namespace controls
