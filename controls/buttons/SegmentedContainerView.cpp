/*
 * Lays out the visible segments from left to right by their natural widths, shares spare room
 * among them, and lists the segments for accessibility.
 */
#include "controls/buttons/SegmentedContainerView.h"

#include <algorithm>

#include "controls/buttons/ZTSegmentView.h"

namespace controls {

SegmentedContainerView::SegmentedContainerView(const ui::Rect& frame) : ui::StackView(frame)
{
    setAccessibilityRole(ui::AccessibilityRole::TabGroup);
}

void SegmentedContainerView::setEqualWidths(bool equal)
{
    m_equalWidths = equal;
    setNeedsLayout(true);
}

void SegmentedContainerView::layout()
{
    // Calls the base view's layout and not the stack view's, because the frames are worked out
    // below.
    ui::View::layout();
    std::vector<ZTSegmentView*> segments;
    for (ui::View* v : arrangedSubviews())
        if (auto* s = dynamic_cast<ZTSegmentView*>(v); s && !s->isHidden())
            segments.push_back(s);
    if (segments.empty())
        return;
    const double height = bounds().size.height;
    const double gap = spacing();
    std::vector<double> widths;
    for (ZTSegmentView* s : segments)
        widths.push_back(s->naturalWidth());
    // The list is not empty here, so begin() + 1 is valid; a single segment keeps its own width.
    if (m_equalWidths)
        std::fill(widths.begin() + 1, widths.end(), widths.front());
    double total = gap * double(segments.size() - 1);
    for (double w : widths)
        total += w;
    // Spare room goes to every segment alike, so the row fills the control.
    const double extra = std::max(0.0, bounds().size.width - total) / double(segments.size());
    // With widths 40 and 60, a gap of -1 and bounds 119 wide, total is 99 and extra 10, so the
    // frames run from 0 to 50 and from 49 to 119. When total exceeds the bounds, extra is 0 and
    // the row runs past the right edge.
    double x = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        const double w = widths[i] + extra;
        segments[i]->setFrame(ui::Rect(x, 0, w, height));
        x += w + gap;
    }
}

std::optional<std::vector<ui::AccessibilityElement*>> SegmentedContainerView::accessibilityChildren() const
{
    std::vector<ui::AccessibilityElement*> children;
    for (ui::View* v : arrangedSubviews())
        if (auto* s = dynamic_cast<ZTSegmentView*>(v))
            children.push_back(s);
    return children;
}

} // namespace controls
