#include "diskusage/diagram/UniversalDiagramViewController.h"

DiagramBarView::DiagramBarView(const ui::Rect& frame) : ColoredView(frame)
{
    setWantsLayer(true);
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
    layout();
}

void DiagramBarView::setCornerRadiusForSegments(double radius)
{
    m_segmentRadius = radius;
    layout();
}

double DiagramBarView::availableWidth() const
{
    int loaded = 0;
    for (auto* s : m_segments)
        loaded += s->isLoaded() ? 1 : 0;
    return DiagramLayout::availableWidth(bounds().size.width, kSpacing, loaded);
}

void DiagramBarView::setFrame(const ui::Rect& frame)
{
    const bool resized = frame.size != this->frame().size;
    ColoredView::setFrame(frame);
    if (resized)
        layout();
}

void DiagramBarView::layout()
{
    ColoredView::layout();
    ++m_layoutPasses;
    const ui::Rect b = bounds();
    std::vector<std::optional<qint64>> sizes;
    for (auto* s : m_segments)
        sizes.push_back(s->size());
    const auto laid = DiagramLayout::layout(sizes, b.size.width, kSpacing);
    double x = 0;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        if (!laid[i])
            continue;
        UniversalDiagramSegmentView* s = m_segments[i];
        s->setFrame(ui::Rect(x, 0, laid[i]->width, b.size.height));
        s->setCustomCornerRadius(m_segmentRadius);
        s->setDisplayType(laid[i]->displayType);
        x += laid[i]->width + kSpacing;
    }
    if (m_dummyShown && m_dummy) {
        // The placeholder takes what the (hidden or empty) segments leave.
        const double start = x > 0 ? x : 0;
        m_dummy->setFrame(ui::Rect(start, 0, std::max(0.0, b.size.width - start), b.size.height));
        m_dummy->setCustomCornerRadius(m_segmentRadius);
        m_dummy->setDisplayType(start > 0 ? DiagramLayout::DisplayType::Right : DiagramLayout::DisplayType::OnlyOne);
    }
}
