/*
 * Connects paints, metrics and segment items to a ZTSegmentedViewController, which does the layout
 * and selection. The constructor styles the background and selection views once and keeps the
 * hover settings, because segment views are created later, in setSegments. Selection requests go
 * down to the view controller; its result comes back through segmentedViewControllerDidSelect and
 * is passed on to the weakly held listener.
 */
#include "controls/buttons/ZTSegmentedContoller.h"

#include "controls/views/ColoredView.h"
#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/layers/Layer.h"

namespace controls {

// hoverPaint can be moved, but borderPaint is copied into the member because the body still
// applies it to the selection. Selection and hover backgrounds thus share one border paint, border
// width and corner radius.
ZTSegmentedContoller::ZTSegmentedContoller(std::optional<ButtonPaintStyle> backgroundBorderPaint,
    std::optional<ButtonPaintStyle> selectionPaint, std::optional<ButtonPaintStyle> hoverPaint,
    std::optional<ButtonPaintStyle> borderPaint, const Metrics& metrics)
    : m_vc(std::make_unique<ZTSegmentedViewController>()),
      m_hoverPaint(std::move(hoverPaint)),
      m_contentInsetX(metrics.contentInsetX),
      m_contentInsetY(metrics.contentInsetY),
      m_hoverBorderPaint(borderPaint),
      m_hoverBorderWidth(metrics.borderWidth),
      m_itemCornerRadius(metrics.selectionCornerRadius.value_or(metrics.backgroundCornerRadius))
{
    if (ui::View* v = m_vc->view())
        v->setWantsLayer(true);
    if (ColoredView* background = m_vc->backgroundView) {
        background->setWantsLayer(true);
        background->setBorderWidth(metrics.backgroundBorderWidth);
        applyPaint(backgroundBorderPaint, background, false);
        // The background is an outline only; its fill stays clear whatever the paints are.
        background->setBackgroundColor(ui::Color::clear());
    }
    if (ColoredView* selection = m_vc->selectionView) {
        applyPaint(selectionPaint, selection, true);
        applyPaint(borderPaint, selection, false);
        selection->setBorderWidth(metrics.borderWidth);
    }
    m_vc->backgroundCornerRadius = metrics.backgroundCornerRadius;
    m_vc->selectionCornerRadius = m_itemCornerRadius;
    // The gap goes first: setInterItemGap only stores it, and the inset setters that follow
    // compute the stack spacing from it.
    m_vc->setInterItemGap(metrics.interItemGap);
    m_vc->setContentInsetX(metrics.contentInsetX);
    m_vc->setContentInsetY(metrics.contentInsetY);
    // A raw back pointer, cleared in the destructor.
    m_vc->listener = this;
}

std::unique_ptr<ZTSegmentedContoller> ZTSegmentedContoller::withColors(std::optional<ui::Color> backgroundBorderColor,
    std::optional<ui::Color> selectionColor, std::optional<ui::Color> hoverColor, std::optional<ui::Color> borderColor,
    const Metrics& metrics)
{
    auto paint = [](const std::optional<ui::Color>& c) -> std::optional<ButtonPaintStyle> {
        if (!c)
            return std::nullopt;
        return ButtonPaintStyle::color(*c);
    };
    return std::make_unique<ZTSegmentedContoller>(
        paint(backgroundBorderColor), paint(selectionColor), paint(hoverColor), paint(borderColor), metrics);
}

// The listener is cleared before the members are destroyed, so the view controller cannot call
// back into a half-destroyed object.
ZTSegmentedContoller::~ZTSegmentedContoller()
{
    if (m_vc)
        m_vc->listener = nullptr;
}

// A solid colour and a gradient exclude each other: setting one clears the other, so a view that
// is repainted does not keep its earlier kind. No paint clears both, and a null view is ignored.
void ZTSegmentedContoller::applyPaint(const std::optional<ButtonPaintStyle>& paint, ColoredView* view, bool isFill)
{
    if (!view)
        return;
    auto setColor = [&](std::optional<ui::Color> c) { isFill ? view->setBackgroundColor(c) : view->setBorderColor(c); };
    auto setGradient = [&](std::optional<ui::Gradient> g) {
        isFill ? view->setBackgroundGradient(std::move(g)) : view->setBorderGradient(std::move(g));
    };
    auto setAngle = [&](double a) { isFill ? view->setBackgroundGradientAngle(a) : view->setBorderGradientAngle(a); };
    if (!paint) {
        setColor(std::nullopt);
        setGradient(std::nullopt);
        return;
    }
    if (const auto* solid = paint->asColor()) {
        setColor(solid->color);
        setGradient(std::nullopt);
    } else if (const auto* gradient = paint->asGradient()) {
        setColor(std::nullopt);
        // Without locations the gradient is made from its colours alone.
        setGradient(gradient->locations ? ui::Gradient::make(gradient->colors, *gradient->locations)
                                        : ui::Gradient::make(gradient->colors));
        setAngle(gradient->angle);
    } else if (const auto* ready = paint->asNSGradient()) {
        setColor(std::nullopt);
        setGradient(ready->gradient);
        setAngle(ready->angle);
    }
}

// Builds new views for the items on every call, with the hover settings kept from construction,
// and hands them to the view controller, which removes the previous ones. The listener is not told
// about selectedIndex.
void ZTSegmentedContoller::setSegments(const std::vector<ZTSegmentItem>& items, bool equalWidths, int selectedIndex)
{
    m_segments = items;
    std::vector<ZTSegmentView*> views;
    for (const ZTSegmentItem& item : items) {
        views.push_back(new ZTSegmentView({item, m_itemCornerRadius, m_hoverPaint, m_contentInsetX, m_contentInsetY,
            m_hoverBorderPaint, m_hoverBorderWidth}));
    }
    m_vc->installSegments(views, equalWidths, selectedIndex);
}

void ZTSegmentedContoller::selectSegment(int index, bool animated, bool notify)
{
    m_vc->selectSegment(index, animated, notify);
}

// The locked pointer keeps the listener alive during the call; a listener that has gone is
// skipped.
void ZTSegmentedContoller::segmentedViewControllerDidSelect(int index)
{
    if (auto l = listener.lock())
        l->segmentedControllerDidSelect(*this, index);
}

} // namespace controls
