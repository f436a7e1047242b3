/*
 * Shows and hides a speech bubble by driving one ZTHintVC, which does the placing and closing.
 * Look settings go straight to its content view or its fields, so they can be made before the
 * bubble is shown. showHint records the target at once and places the bubble later on the queue;
 * hideHint clears that target, so a placement still waiting gives up. The queue is held by
 * reference and must outlive the hint.
 */
#include "windows/hints/ZTHint.h"

#include "platform/core/dispatch/Dispatch.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/ScrollView.h"

namespace windows {

ZTHint::ZTHint(double arrowHeight, double arrowWidth, ui::EventMask hidingEvents, ui::View* content,
    bool trackWindowChanges, platform::dispatch::Queue* queue)
    : m_vc(std::make_unique<ZTHintVC>(queue)), m_queue(queue ? *queue : platform::dispatch::main())
{
    m_vc->trackWindowChanges = trackWindowChanges;
    m_vc->hintContentView()->setArrowWidth(arrowWidth);
    m_vc->hintContentView()->setArrowHeight(arrowHeight);
    // The sizes just given count as unturned, so the next placement must not swap them back.
    m_vc->setArrowMetricsSwapped(false);
    m_vc->hidingEvents = hidingEvents;
    m_vc->setContent(content);
}

// Queued placements hold m_alive weakly and drop out once this member is destroyed.
ZTHint::~ZTHint()
{
    *m_alive = false;
}

void ZTHint::setActionOnClose(std::function<void()> action)
{
    m_vc->actionOnClose = std::move(action);
}

void ZTHint::setRectInset(const ui::EdgeInsets& inset)
{
    m_vc->hintContentView()->setRectInset(inset);
}

void ZTHint::setCornerRadius(double radius)
{
    m_vc->hintContentView()->setCornerRadius(radius);
}

void ZTHint::setBorderWidth(double width)
{
    m_vc->hintContentView()->setBorderWidth(width);
}

void ZTHint::setFillColor(const ui::Color& color)
{
    m_vc->hintContentView()->setFillColor(color);
}

void ZTHint::setStrokeColor(const ui::Color& color)
{
    m_vc->hintContentView()->setStrokeColor(color);
}

void ZTHint::setShadow(std::optional<ui::Shadow> shadow)
{
    m_vc->shadow = shadow;
}

void ZTHint::setArrowCornerRadius(double radius)
{
    m_vc->hintContentView()->setArrowCornerRadius(radius);
}

void ZTHint::setCustomCornersRadius(const ZTHintCornerRadii& radii)
{
    m_vc->hintContentView()->setCustomCornersRadius(radii);
}

void ZTHint::setArrowHeight(double height)
{
    m_arrowHeight = height;
    m_vc->hintContentView()->setArrowHeight(height);
    m_vc->setArrowMetricsSwapped(false);
}

void ZTHint::setArrowWidth(double width)
{
    m_arrowWidth = width;
    m_vc->hintContentView()->setArrowWidth(width);
    m_vc->setArrowMetricsSwapped(false);
}

void ZTHint::showHint(ui::Window* window, ui::View* relativeView, ZTHintArrowDirection direction, ui::Point targetPoint,
    double shift, double xPadding, double yPadding, double delay, std::optional<double> animationDuration)
{
    // A repeated call for the view already pointed at changes nothing, not even the target point.
    if (!window || !relativeView || m_vc->relativeView() == relativeView)
        return;
    // Set before the delay, so repeats are turned away while the placement waits, and a call for
    // another view makes the earlier placement drop out.
    m_vc->setRelativeView(relativeView);
    m_vc->animationDuration = animationDuration;
    // Kept for later placements, after the window changes or the target scrolls.
    m_vc->prefferedTargetPoint = targetPoint;
    m_vc->prefferedArrowDirection = direction;
    m_vc->setParentScrollView(ui::ScrollView::enclosingScrollView(relativeView));
    QPointer<ui::Window> w = window;
    QPointer<ui::View> rv = relativeView;
    std::weak_ptr<bool> alive = m_alive;
    m_queue.after(delay, [=, this] {
        if (alive.expired() || !w || !rv)
            return;
        // A hide during the delay leaves nothing to place.
        if (m_vc->relativeView() != rv)
            return;
        m_vc->place(w, rv, direction, true, targetPoint, shift, xPadding, yPadding);
    });
}

void ZTHint::hideHint()
{
    m_vc->hide(true);
}

} // namespace windows
