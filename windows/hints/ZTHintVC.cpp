/*
 * Places the bubble inside a window's content view, keeps it at its target and closes it. place
 * tries the requested position, then one without shift or padding, and then turns, slides or
 * centres the bubble according to the container edges it crosses. Window, scroll and layout
 * callbacks lead back to place through reanchor, while hiding events and loss of key status lead
 * to closing. m_relativeView marks the hint as active: closing clears it first, and later
 * callbacks then find nothing to place. Delayed work checks m_alive, because it can run after this
 * object is destroyed.
 */
#include "windows/hints/ZTHintVC.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/ViewAnimator.h"

#include <algorithm>
#include <cmath>

namespace windows {

namespace {

bool isHorizontalArrow(ZTHintArrowDirection d)
{
    return d == ZTHintArrowDirection::left || d == ZTHintArrowDirection::right;
}

// The side a bubble extends toward from its arrow.
CollisionSide farSide(ZTHintArrowDirection d)
{
    switch (d) {
    case ZTHintArrowDirection::left:
        return CollisionSide::right;
    case ZTHintArrowDirection::right:
        return CollisionSide::left;
    case ZTHintArrowDirection::bottom:
        return CollisionSide::top;
    case ZTHintArrowDirection::top:
        break;
    }
    return CollisionSide::bottom;
}

CollisionSide ownSide(ZTHintArrowDirection d)
{
    switch (d) {
    case ZTHintArrowDirection::left:
        return CollisionSide::left;
    case ZTHintArrowDirection::right:
        return CollisionSide::right;
    case ZTHintArrowDirection::bottom:
        return CollisionSide::bottom;
    case ZTHintArrowDirection::top:
        break;
    }
    return CollisionSide::top;
}

ZTHintArrowDirection opposite(ZTHintArrowDirection d)
{
    switch (d) {
    case ZTHintArrowDirection::left:
        return ZTHintArrowDirection::right;
    case ZTHintArrowDirection::right:
        return ZTHintArrowDirection::left;
    case ZTHintArrowDirection::bottom:
        return ZTHintArrowDirection::top;
    case ZTHintArrowDirection::top:
        break;
    }
    return ZTHintArrowDirection::bottom;
}

// Puts the arrow on the crossed edge's side, so the body extends back into the container: crossing
// the top gives a top arrow with the bubble below its target.
ZTHintArrowDirection awayFrom(CollisionSide s)
{
    switch (s) {
    case CollisionSide::top:
        return ZTHintArrowDirection::top;
    case CollisionSide::bottom:
        return ZTHintArrowDirection::bottom;
    case CollisionSide::left:
        return ZTHintArrowDirection::left;
    case CollisionSide::right:
        break;
    }
    return ZTHintArrowDirection::right;
}

// True when the crossed edge can be cleared by sliding the bubble along its arrow side, as with a
// left arrow and the top edge.
bool acrossAxis(CollisionSide s, ZTHintArrowDirection d)
{
    const bool vertical = s == CollisionSide::top || s == CollisionSide::bottom;
    return isHorizontalArrow(d) ? vertical : !vertical;
}

} // namespace

ZTHintVC::ZTHintVC(platform::dispatch::Queue* queue)
    : m_queue(queue ? *queue : platform::dispatch::main()),
      m_view(new ZTHintContentView(ui::Rect(0, 0, 40, 30))),
      m_container(new ui::View)
{
    m_view->addSubview(m_container);
    // The view's layout passes are the only way a size change from outside reaches this class.
    m_view->onLayout = [this] { viewDidLayout(); };
    // The bubble's own shadow.
    shadow = ui::Shadow{ui::Color::black().withAlphaComponent(0.25), ui::Size(0, 2), 6};
}

ZTHintVC::~ZTHintVC()
{
    *m_alive = false;
    actionOnClose = nullptr;
    m_relativeView = nullptr;
    // The window, key and scroll callbacks capture a bare this, so they have to be cut off before
    // the members go away.
    removeEventsMonitor();
    stopObservingWindow();
    platform::NotificationCenter::defaultCenter().removeObserver(m_resignKeyToken);
    QObject::disconnect(m_scrollConnection);
    if (m_view)
        delete m_view.data();
}

void ZTHintVC::setContent(ui::View* content)
{
    m_content = content;
    if (!content)
        return;
    content->removeFromSuperview();
    // The content's size on arrival fixes the body size; layoutBubble later resizes the content to
    // exactly this.
    m_contentSize = content->frame().size;
    m_container->addSubview(content);
    layoutBubble();
}

// The bubble is the content plus the room reserved for the arrow. Content of 100 by 40 with a left
// inset of 10 gives a 110 by 40 view and a container at (10, 0).
void ZTHintVC::layoutBubble()
{
    const ui::EdgeInsets& i = m_containerInsets;
    const ui::Size size(m_contentSize.width + i.left + i.right, m_contentSize.height + i.top + i.bottom);
    m_view->setFrameSize(size);
    m_container->setFrame(ui::Rect(i.left, i.bottom, m_contentSize.width, m_contentSize.height));
    if (m_content)
        m_content->setFrame(m_container->bounds());
}

void ZTHintVC::setParentScrollView(ui::ScrollView* scrollView)
{
    // Dropped first so that at most one scroll view is followed; passing null just stops
    // following.
    QObject::disconnect(m_scrollConnection);
    m_parentScrollView = scrollView;
    if (scrollView)
        m_scrollConnection = connect(scrollView, &ui::ScrollView::didScroll, this, [this] { onScroll(); });
}

// Reserves room on the arrow's side only. The insets take effect at the next layoutBubble, which
// therefore has to follow this call.
void ZTHintVC::applyArrowDirection(ZTHintArrowDirection d)
{
    m_containerInsets = ui::EdgeInsets();
    switch (d) {
    case ZTHintArrowDirection::left:
        m_containerInsets.left = m_view->arrowWidth();
        break;
    case ZTHintArrowDirection::right:
        m_containerInsets.right = m_view->arrowWidth();
        break;
    case ZTHintArrowDirection::bottom:
        m_containerInsets.bottom = m_view->arrowHeight();
        break;
    case ZTHintArrowDirection::top:
        m_containerInsets.top = m_view->arrowHeight();
        break;
    }
    m_view->setArrowDirection(d);
}

// Turns the arrow by a quarter, so 8 by 16 becomes 16 by 8. A second call restores it, and the
// flag tells the next placement whether that is needed.
void ZTHintVC::swapArrowMetrics()
{
    const double w = m_view->arrowWidth();
    m_view->setArrowWidth(m_view->arrowHeight());
    m_view->setArrowHeight(w);
    m_isArrowMetricsSwapped = !m_isArrowMetricsSwapped;
}

// Compares the bubble b with the container c; merely touching an edge does not count. The order
// matters to place, which reads the first two entries: a bubble over the top left corner gives
// top, then left.
std::vector<CollisionSide> ZTHintVC::collisions(const ui::Rect& b, const ui::Rect& c)
{
    std::vector<CollisionSide> sides;
    if (b.maxY() > c.maxY())
        sides.push_back(CollisionSide::top);
    if (c.minY() > b.minY())
        sides.push_back(CollisionSide::bottom);
    if (c.minX() > b.minX())
        sides.push_back(CollisionSide::left);
    if (c.maxX() < b.maxX())
        sides.push_back(CollisionSide::right);
    return sides;
}

void ZTHintVC::positionStep(
    ZTHintArrowDirection d, ui::Point t, double s, double px, double py, bool add, bool firstAttempt)
{
    applyArrowDirection(d);
    // Stays invisible while positions are tried; place reveals it at the end.
    m_view->setAlphaValue(0);
    // Only the first attempt may insert the view, so the later ones just move it and do not start
    // the observers again.
    if (firstAttempt && add && m_placingIn) {
        m_placingIn->addSubview(m_view);
        viewDidAppear();
    }
    layoutBubble();
    const double W = m_view->frame().width(), H = m_view->frame().height();
    const double aW = m_view->arrowWidth(), aH = m_view->arrowHeight();
    // Keeps the arrow's base within its side. With H = 60 and an arrow height of 20 the limit is
    // 20, so a shift of -35 becomes -20.
    const double limit = isHorizontalArrow(d) ? std::abs(H / 2 - aH / 2) : std::abs(W / 2 - aW / 2);
    const double shift = std::copysign(std::min(std::abs(s), limit), s);
    m_view->setArrowShift(shift);
    ui::Point origin;
    // Solves for the origin that puts the tip on t. For a left arrow with t.y = 50, H = 40 and
    // shift 5, the origin is at y = 25 and the tip 25 above it, at 50. Padding is added afterwards
    // and moves the tip off the target.
    switch (d) {
    case ZTHintArrowDirection::left:
        origin = ui::Point(t.x, t.y - H / 2 - shift);
        break;
    case ZTHintArrowDirection::right:
        origin = ui::Point(t.x - W, t.y - H / 2 - shift);
        break;
    case ZTHintArrowDirection::bottom:
        origin = ui::Point(t.x - W / 2 - shift, t.y);
        break;
    case ZTHintArrowDirection::top:
        origin = ui::Point(t.x - W / 2 - shift, t.y - H);
        break;
    }
    m_view->setFrameOrigin(ui::Point(origin.x + px, origin.y + py));
}

void ZTHintVC::place(ui::Window* window, ui::View* rv, ZTHintArrowDirection d, bool addToWindow, ui::Point targetPoint,
    double requestedShift, double xPadding, double yPadding)
{
    if (!window || !window->contentView() || !rv)
        return;
    // Resizing the bubble below can call back into this class, so a nested placement is refused.
    if (m_isPlacingHint)
        return;
    m_isPlacingHint = true;
    ui::View* cv = window->contentView();
    m_placingIn = cv;
    // Undoes a quarter turn left by the previous placement, so each one starts from the configured
    // arrow.
    if (m_isArrowMetricsSwapped)
        swapArrowMetrics();
    const ui::Point t = cv->convertPointFromView(targetPoint, rv);
    const ui::Rect container = cv->frame();
    // Checked before each attempt, because the target may be cleared or replaced along the way.
    // finish still runs in that case, since it clears the placing mark.
    const auto stillOurs = [&] { return m_relativeView == rv; };
    const auto finish = [&] {
        if (!animationDuration) {
            m_view->setAlphaValue(1);
        } else {
            const double duration = *animationDuration;
            QPointer<ZTHintContentView> view = m_view;
            ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& context) {
                context.setDuration(duration);
                view->animator().setAlphaValue(1);
            });
        }
        m_isPlacingHint = false;
        m_placingIn = nullptr;
        // Remembers the final size so that a layout pass with the same bounds does not start
        // another placement.
        m_oldBounds = m_view->bounds();
    };

    if (stillOurs())
        positionStep(d, t, requestedShift, xPadding, yPadding, addToWindow, true);
    if (collisions(m_view->frame(), container).empty())
        return finish();
    // Second attempt: the requested shift and padding may themselves have caused the crossing.
    if (stillOurs())
        positionStep(d, t, 0, 0, 0, false, false);
    const auto c2 = collisions(m_view->frame(), container);
    if (c2.empty())
        return finish();

    const double W = m_view->frame().width(), H = m_view->frame().height();
    // Shift that leaves a gap of 10 to the crossed edge. With t.y = 270, H = 80 and the top edge
    // at 300 it is 270 + 40 + 10 - 300 = 20, which puts the bubble at 210 to 290. positionStep may
    // still limit it.
    const auto slide = [&](CollisionSide s) {
        switch (s) {
        case CollisionSide::top:
            return t.y + H / 2 + 10 - container.maxY();
        case CollisionSide::bottom:
            return t.y - H / 2 - 10 - container.minY();
        case CollisionSide::right:
            return t.x + W / 2 + 10 - container.maxX();
        case CollisionSide::left:
            break;
        }
        return t.x - W / 2 - 10 - container.minX();
    };

    ZTHintArrowDirection direction = d;
    ui::Point target = t;
    double shift = 0;
    // One edge crossed along the arrow's side: keep the direction and slide.
    if (c2.size() == 1 && acrossAxis(c2[0], d)) {
        shift = slide(c2[0]);
    } else if (2 * (W + 10) > container.width() || 2 * (H + 10) > container.height()) {
        direction = ZTHintArrowDirection::top;
        // Too little room for a bubble on either side of a target, so it is centred instead and no
        // longer points at the view. With a container height of 200 and H = 60 the tip is at 130
        // and the bubble spans 70 to 130.
        target = ui::Point(container.width() / 2, container.height() / 2 + H / 2);
    } else if (c2.size() == 1) {
        // The body runs out of room ahead of the arrow, so it moves to the other side of the
        // target.
        if (c2[0] == farSide(d))
            direction = opposite(d);
        else if (c2[0] == ownSide(d))
            shift = slide(c2[0]);
    } else if (c2.size() == 2) {
        // In a corner the vertical edge crossing comes first and picks the direction, and the
        // horizontal one sets the slide. Crossing top and right gives a top arrow with the bubble
        // slid left.
        direction = awayFrom(c2[0]);
        shift = slide(c2[1]);
    } else {
        return finish();
    }
    // Depth and base trade places between side arrows and top or bottom arrows, so the sizes are
    // exchanged to keep the arrow's shape.
    if (isHorizontalArrow(direction) != isHorizontalArrow(d))
        swapArrowMetrics();
    if (stillOurs())
        positionStep(direction, target, shift, 0, 0, false, false);
    finish();
}

// The observers are torn down only when the view was really attached, so a second call does
// nothing.
void ZTHintVC::removeFromSuperview()
{
    if (m_view && m_view->superview()) {
        m_view->removeFromSuperview();
        viewDidDisappear();
    }
}

// Closes at once, without a fade. The target is cleared before the view goes, which lets showHint
// accept the same view again.
void ZTHintVC::closeHint()
{
    m_relativeView = nullptr;
    removeFromSuperview();
    if (actionOnClose)
        actionOnClose();
}

void ZTHintVC::hide(bool animated)
{
    m_relativeView = nullptr;
    if (animated && animationDuration) {
        const double duration = *animationDuration;
        std::weak_ptr<bool> alive = m_alive;
        ui::AnimationContext::runAnimationGroup(
            [&](ui::AnimationContext& context) {
                context.setDuration(duration);
                m_view->animator().setAlphaValue(0);
            },
            [this, alive] {
                // The hint may be destroyed during the fade, so nothing of it is touched before
                // this check.
                if (alive.expired())
                    return;
                removeFromSuperview();
                if (actionOnClose)
                    actionOnClose();
            });
        return;
    }
    removeFromSuperview();
    if (actionOnClose)
        actionOnClose();
}

void ZTHintVC::viewDidAppear()
{
    // Replaces any earlier monitor, so a single one is active per bubble.
    removeEventsMonitor();
    std::weak_ptr<bool> alive = m_alive;
    m_eventsMonitor = ui::EventMonitor::addLocalMonitor(hidingEvents, [this, alive](const ui::Event& event) {
        if (!alive.expired())
            hidingEventSeen();
        // Hands the event back so that it still reaches its normal receiver.
        return &event;
    });
    ui::Window* w = m_view->window();
    if (!w)
        return;
    if (trackWindowChanges)
        observeWindow(w);
    // The old token is released first, otherwise showing again would leave two subscriptions.
    platform::NotificationCenter::defaultCenter().removeObserver(m_resignKeyToken);
    m_resignKeyToken = platform::NotificationCenter::defaultCenter().addObserver(this,
        ui::WindowDidResignKeyNotification, w, [this](const platform::Notification&) { parentWindowDidResignKey(); });
}

void ZTHintVC::viewDidDisappear()
{
    stopObservingWindow();
    removeEventsMonitor();
    platform::NotificationCenter::defaultCenter().removeObserver(m_resignKeyToken);
    m_resignKeyToken = {};
}

// Closes after a short delay rather than inside the event callback, where closing would remove the
// very monitor that is running.
void ZTHintVC::hidingEventSeen()
{
    std::weak_ptr<bool> alive = m_alive;
    m_queue.after(0.2, [this, alive] {
        if (!alive.expired())
            closeHint();
    });
}

void ZTHintVC::removeEventsMonitor()
{
    if (m_eventsMonitor)
        ui::EventMonitor::removeMonitor(m_eventsMonitor);
    m_eventsMonitor.reset();
}

void ZTHintVC::observeWindow(ui::Window* window)
{
    // Already subscribed to this window; going on would only rebuild the same subscriptions.
    if (window == m_observedWindow)
        return;
    stopObservingWindow();
    m_observedWindow = window;
    auto& center = platform::NotificationCenter::defaultCenter();
    const auto changed = [this](const platform::Notification&) { onWindowGeometryChanged(); };
    m_windowTokens.push_back(center.addObserver(this, ui::WindowDidResizeNotification, window, changed));
    m_windowTokens.push_back(center.addObserver(this, ui::WindowDidMoveNotification, window, changed));
    if (ui::View* cv = window->contentView()) {
        // The content view has to post frame changes for the subscription below to fire;
        // stopObservingWindow switches this off again.
        cv->setPostsFrameChangedNotifications(true);
        m_windowTokens.push_back(center.addObserver(this, ui::ViewFrameDidChangeNotification, cv, changed));
    }
}

void ZTHintVC::stopObservingWindow()
{
    // Needs m_observedWindow, so it comes before the pointer is cleared.
    if (m_observedWindow && m_observedWindow->contentView())
        m_observedWindow->contentView()->setPostsFrameChangedNotifications(false);
    for (const auto& token : m_windowTokens)
        platform::NotificationCenter::defaultCenter().removeObserver(token);
    m_windowTokens.clear();
    m_observedWindow = nullptr;
}

// Starts from the preferred direction, not the one last used, so a bubble that was turned for lack
// of room returns once there is space. The stored point is taken relative to the bounds origin,
// and the shift and padding of the first placement are not repeated.
void ZTHintVC::reanchor()
{
    if (m_relativeView && m_view->window())
        place(m_view->window(), m_relativeView, prefferedArrowDirection, false,
            ui::Point(m_relativeView->bounds().minX() + prefferedTargetPoint.x,
                m_relativeView->bounds().minY() + prefferedTargetPoint.y),
            0, 0, 0);
}

void ZTHintVC::onWindowGeometryChanged()
{
    if (!m_relativeView || !m_view->window())
        return;
    reanchor();
}

void ZTHintVC::onScroll()
{
    if (!m_parentScrollView || !m_relativeView || !m_parentScrollView->window())
        return;
    const ui::Point target(m_relativeView->bounds().minX() + prefferedTargetPoint.x,
        m_relativeView->bounds().minY() + prefferedTargetPoint.y);
    ui::View* document = m_parentScrollView->documentView();
    if (!document)
        return;
    // Compared in document coordinates, where the visible rectangle moves with scrolling. A target
    // at y = 500 stays visible for a range of 300 to 600 and closes the hint at 600 to 900 once
    // the bubble's spot has left it.
    const ui::Point inDocument = document->convertPointFromView(target, m_relativeView);
    if (m_parentScrollView->documentVisibleRect().containsPoint(inDocument)) {
        reanchor();
        return;
    }
    closeHint();
    setParentScrollView(nullptr);
}

void ZTHintVC::viewDidLayout()
{
    if (!m_view->window())
        return;
    // Only a changed size matters; without this test each layout pass would ask for a new
    // placement.
    if (m_oldBounds && *m_oldBounds == m_view->bounds())
        return;
    m_oldBounds = m_view->bounds();
    scheduleReplacement();
}

// Merges several layout passes into one queued placement and ignores those caused by place itself.
// The work is queued so that the view is not moved in the middle of its own layout.
void ZTHintVC::scheduleReplacement()
{
    if (m_isPlacingHint || m_isReplacementScheduled)
        return;
    m_isReplacementScheduled = true;
    std::weak_ptr<bool> alive = m_alive;
    m_queue.async([this, alive] {
        if (alive.expired())
            return;
        // Cleared before placing, so that a later size change can queue the next round.
        m_isReplacementScheduled = false;
        reanchor();
    });
}

} // namespace windows
