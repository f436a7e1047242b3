#include "diskusage/diagram/UniversalDiagramViewController.h"

#include "platform/ui/app/Window.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/Animator.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layers/ViewAnimator.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

using namespace controls;

namespace diskusage {

namespace {

bool withinHalfAPoint(const ui::Rect& a, const ui::Rect& b)
{
    auto near = [](double x, double y) { return std::abs(x - y) < 0.5; };
    return near(a.minX(), b.minX()) && near(a.maxX(), b.maxX()) && near(a.minY(), b.minY()) && near(a.maxY(), b.maxY());
}

} // namespace

DiagramBarView::DiagramBarView(const ui::Rect& frame) : ColoredView(frame), m_backdrop(new ui::KeptBackdrop(this, true))
{
    setWantsLayer(true);
    // A change of the bar's own layer changes its kept look.
    QPointer<DiagramBarView> self(this);
    layer()->setDisplayInvalidator([self] {
        if (!self)
            return;
        self->m_backdrop->invalidate();
        self->update();
    });
}

void DiagramBarView::paintEvent(QPaintEvent* event)
{
    if (m_backdrop->isCapturing()) {
        ColoredView::paintEvent(event);
        return;
    }
    // The segments moved, or the bar's own look changed (its setters ask for display).
    double alpha = 1;
    for (const ui::View* v = this; v; v = v->superview())
        alpha *= v->alphaValue();
    if (needsDisplay() || alpha != m_keptAlpha)
        m_backdrop->invalidate();
    m_keptAlpha = alpha;
    setNeedsDisplay(false);
    QPainter painter(this);
    m_backdrop->paint(painter, event->rect());
}

void DiagramBarView::addSegment(UniversalDiagramSegmentView* segment)
{
    m_segments.push_back(segment);
    addSubview(segment);
}

void DiagramBarView::setDummy(UniversalDiagramSegmentView* dummy)
{
    m_dummy = dummy;
    addSubview(dummy);
    dummy->setHidden(true);
}

void DiagramBarView::setDummyShown(bool shown)
{
    if (!m_dummy || shown == m_dummyShown)
        return;
    m_dummyShown = shown;
    m_dummy->setHidden(!shown);
    layoutSegments(false);
}

void DiagramBarView::setCornerRadiusForSegments(double radius)
{
    m_segmentRadius = radius;
    layoutSegments(false);
}

double DiagramBarView::availableWidth() const
{
    int loaded = 0;
    for (auto* s : m_segments)
        loaded += s->isLoaded() ? 1 : 0;
    return DiagramLayout::availableWidth(bounds().size.width, kSpacing, loaded);
}

std::optional<ui::Rect> DiagramBarView::targetFrame(const UniversalDiagramSegmentView* segment) const
{
    auto it = m_targets.find(segment);
    if (it == m_targets.end())
        return std::nullopt;
    return it->second;
}

void DiagramBarView::setFrame(const ui::Rect& frame)
{
    const bool resized = frame.size != this->frame().size;
    ColoredView::setFrame(frame);
    if (resized)
        layoutSegments(false);
}

void DiagramBarView::updateDisplaying()
{
    // Nothing moves for a bar nobody sees (the panel closed): it lands at once.
    ui::Window* w = window();
    layoutSegments(w && w->isVisible() && !isHiddenOrHasHiddenAncestor());
}

void DiagramBarView::layout()
{
    ColoredView::layout();
    layoutSegments(false);
}

void DiagramBarView::layoutSegments(bool animated)
{
    ++m_layoutPasses;
    const ui::Rect b = bounds();
    std::vector<std::optional<qint64>> sizes;
    for (auto* s : m_segments)
        sizes.push_back(s->size());
    const auto laid = DiagramLayout::layout(sizes, b.size.width, kSpacing);
    double x = 0;
    auto place = [&](UniversalDiagramSegmentView* s, const ui::Rect& target) {
        const ui::View* identity = s; // the key the view animator moves frames under
        const bool moving = ui::Animator::isAnimating(identity, QStringLiteral("frame"));
        const auto previous = m_targets.find(s);
        const bool sameTarget = previous != m_targets.end() && previous->second == target;
        m_targets[s] = target;
        if (animated && moving && sameTarget) {
            // Already on its way there.
        } else if (animated && !moving && withinHalfAPoint(s->frame(), target)) {
            // The figures of a running machine change by a few kilobytes a second: half a
            // second of frames would draw the same picture, so the segment lands at once.
            s->setFrame(target);
        } else if (animated) {
            s->animator().setFrame(target);
        } else if (!(moving && sameTarget)) {
            // A layout of the bar's own lands at once, and takes over from a running move.
            if (moving)
                ui::Animator::cancel(identity, QStringLiteral("frame"));
            s->setFrame(target);
        }
    };
    auto run = [&] {
        for (size_t i = 0; i < m_segments.size(); ++i) {
            if (!laid[i])
                continue;
            UniversalDiagramSegmentView* s = m_segments[i];
            place(s, ui::Rect(x, 0, laid[i]->width, b.size.height));
            // Corners and display types simply redraw.
            s->setCustomCornerRadius(m_segmentRadius);
            s->setDisplayType(laid[i]->displayType);
            x += laid[i]->width + kSpacing;
        }
    };
    if (animated) {
        ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& context) {
            context.setDuration(kSizeChangeAnimationDuration);
            run();
        });
    } else {
        run();
    }
    if (m_dummyShown && m_dummy) {
        // The placeholder takes what the (hidden or empty) segments leave.
        const double start = x > 0 ? x : 0;
        m_dummy->setFrame(ui::Rect(start, 0, std::max(0.0, b.size.width - start), b.size.height));
        m_dummy->setCustomCornerRadius(m_segmentRadius);
        m_dummy->setDisplayType(start > 0 ? DiagramLayout::DisplayType::Right : DiagramLayout::DisplayType::OnlyOne);
    }
}

} // namespace diskusage
