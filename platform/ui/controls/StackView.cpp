/*
 * Lines up an ordered list of views in a row or a column. Setters, list changes and events of the
 * arranged views end in changed(), which drops the cached size, marks the layout as stale and, if
 * the stack is visible, lays it out at once. layout() takes preferred sizes from sizeOf(), adapts
 * them to the distribution and sets the frames; fittingSize() adds up the same sizes and gaps
 * without moving anything. Both work on attachedViews(), so hidden views can drop out along with
 * their gaps.
 */
#include "platform/ui/controls/StackView.h"

#include <QEvent>

#include <algorithm>

namespace ui {

StackView::StackView(const Rect& frame) : View(frame) {}

StackView::~StackView()
{
    // From here on events of the arranged views no longer come back to a stack that is being torn
    // down.
    for (View* v : m_arranged)
        v->removeEventFilter(this);
}

StackView* StackView::stackViewWithViews(const std::vector<View*>& views)
{
    auto* s = new StackView;
    for (View* v : views)
        s->addArrangedSubview(v);
    return s;
}

void StackView::changed()
{
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    // A hidden stack is laid out when it is shown.
    if (isVisible())
        layoutSubtreeIfNeeded();
}

void StackView::setOrientation(UserInterfaceLayoutOrientation o)
{
    // Just the two centre alignments are exchanged below; others, such as Top or Leading, are kept
    // as set.
    m_orientation = o;
    // The default cross alignment follows the orientation.
    if (o == UserInterfaceLayoutOrientation::Vertical && m_alignment == StackAlignment::CenterY)
        m_alignment = StackAlignment::CenterX;
    else if (o == UserInterfaceLayoutOrientation::Horizontal && m_alignment == StackAlignment::CenterX)
        m_alignment = StackAlignment::CenterY;
    changed();
}

void StackView::setSpacing(double spacing)
{
    m_spacing = spacing;
    changed();
}
void StackView::setAlignment(StackAlignment a)
{
    m_alignment = a;
    changed();
}
void StackView::setDistribution(StackDistribution d)
{
    m_distribution = d;
    changed();
}
void StackView::setEdgeInsets(const EdgeInsets& insets)
{
    m_insets = insets;
    changed();
}
void StackView::setDetachesHiddenViews(bool on)
{
    m_detachesHidden = on;
    changed();
}

void StackView::setCustomSpacing(double spacing, View* afterView)
{
    if (afterView)
        m_customSpacing.insert(afterView, spacing);
    changed();
}

double StackView::customSpacingAfterView(View* view) const
{
    // Views without an entry use the common spacing, so changing that later still affects them.
    return m_customSpacing.value(view, m_spacing);
}

void StackView::addArrangedSubview(View* view)
{
    insertArrangedSubview(view, int(m_arranged.size()));
}

void StackView::insertArrangedSubview(View* view, int index)
{
    if (!view)
        return;
    // Taking the view out first makes a second insert a move and prevents duplicates. The index
    // then counts without the view: moving A to 2 in A, B, C gives B, C, A.
    m_arranged.erase(std::remove(m_arranged.begin(), m_arranged.end(), view), m_arranged.end());
    index = std::clamp(index, 0, int(m_arranged.size()));
    m_arranged.insert(m_arranged.begin() + index, view);
    if (view->superview() != this)
        addSubview(view);
    // Qt keeps a filter object once per watched object, so a moved view does not report twice.
    view->installEventFilter(this);
    changed();
}

void StackView::removeArrangedSubview(View* view)
{
    auto it = std::find(m_arranged.begin(), m_arranged.end(), view);
    if (it == m_arranged.end())
        return;
    m_arranged.erase(it);
    // The view stays a subview with its last frame; it merely stops being arranged. Its custom
    // spacing is forgotten, so adding it again starts with the common one.
    view->removeEventFilter(this);
    m_customSpacing.remove(view);
    changed();
}

std::vector<View*> StackView::attachedViews() const
{
    std::vector<View*> out;
    // isHidden() asks for the view's own state. isVisible() would also be false for the views of a
    // hidden stack, and its size could not be worked out before it is shown.
    for (View* v : m_arranged)
        if (!(m_detachesHidden && v->isHidden()))
            out.push_back(v);
    return out;
}

bool StackView::eventFilter(QObject* watched, QEvent* event)
{
    auto* v = qobject_cast<View*>(watched);
    if (v && std::find(m_arranged.begin(), m_arranged.end(), v) != m_arranged.end()) {
        switch (event->type()) {
        // These two report a change of the view relative to its parent, so a view joins or leaves
        // the row when it is shown or hidden by itself.
        case QEvent::HideToParent:
        case QEvent::ShowToParent:
        case QEvent::LayoutRequest:
            changed();
            break;
        case QEvent::Destroy:
        case QEvent::ChildRemoved:
            break;
        default:
            break;
        }
    }
    return View::eventFilter(watched, event);
}

Size StackView::sizeOf(View* view) const
{
    const Size intrinsic = view->intrinsicContentSize();
    const Size f = view->frame().size;
    // A negative intrinsic size means there is none, and the frame stands in, separately for width
    // and height. Such a view's length therefore carries over from the frame the last layout gave
    // it.
    return Size(intrinsic.width >= 0 ? intrinsic.width : f.width, intrinsic.height >= 0 ? intrinsic.height : f.height);
}

Size StackView::fittingSize() const
{
    const bool vertical = m_orientation == UserInterfaceLayoutOrientation::Vertical;
    double along = 0, across = 0;
    const auto views = attachedViews();
    for (size_t i = 0; i < views.size(); ++i) {
        const Size s = sizeOf(views[i]);
        along += vertical ? s.height : s.width;
        across = std::max(across, vertical ? s.width : s.height);
        // No gap follows the last view. Two views 20 and 30 high with a spacing of 8 and insets of
        // 10 need 20 + 8 + 30 + 20 = 78.
        if (i + 1 < views.size())
            along += customSpacingAfterView(views[i]);
    }
    // Negative spacing could otherwise bring the length below zero.
    along = std::max(0.0, along);
    if (vertical)
        return Size(across + m_insets.left + m_insets.right, along + m_insets.top + m_insets.bottom);
    return Size(along + m_insets.left + m_insets.right, across + m_insets.top + m_insets.bottom);
}

void StackView::layout()
{
    View::layout();
    // Setting frames can make the views send layout requests, which lead through changed() back to
    // this method. The flag stops that inner pass.
    if (m_laying)
        return;
    m_laying = true;
    const bool vertical = m_orientation == UserInterfaceLayoutOrientation::Vertical;
    const Rect content = bounds().insetBy(m_insets);
    const auto views = attachedViews();
    const int n = int(views.size());
    std::vector<double> lengths(static_cast<size_t>(n));
    double total = 0, gaps = 0;
    for (int i = 0; i < n; ++i) {
        const Size s = sizeOf(views[size_t(i)]);
        lengths[size_t(i)] = vertical ? s.height : s.width;
        total += lengths[size_t(i)];
        if (i + 1 < n)
            gaps += customSpacingAfterView(views[size_t(i)]);
    }
    const double available = vertical ? content.height() : content.width();
    // Space left over, negative if the views do not fit. For lengths 50 and 100, a gap of 10 and
    // 200 available it is 40, the case traced below.
    const double extra = available - total - gaps;
    double extraGap = 0;
    switch (m_distribution) {
    // Preferred lengths are ignored: both views get (200 - 10) / 2 = 95.
    case StackDistribution::FillEqually:
        for (double& l : lengths)
            l = n > 0 ? std::max(0.0, (available - gaps) / n) : 0;
        break;
    // Keeps the ratio of the lengths: 50 and 100 become 63.3 and 126.7. If the lengths add up to
    // zero there is no ratio, and they are left alone.
    case StackDistribution::FillProportionally:
        if (total > 0)
            for (double& l : lengths)
                l = std::max(0.0, l * (available - gaps) / total);
        break;
    case StackDistribution::Fill:
        // The last view takes what is left (or gives it up).
        if (n > 0)
            lengths.back() = std::max(0.0, lengths.back() + extra);
        break;
    // Lengths stay and the gap grows, here from 10 to 50. Missing space does not narrow the gaps,
    // so the views then run past the edge.
    case StackDistribution::EqualSpacing:
    case StackDistribution::EqualCentering:
        if (n > 1 && extra > 0)
            extraGap = extra / (n - 1);
        break;
    // Views keep their lengths and spacing, packed at the start; the 40 stay free at the end.
    case StackDistribution::GravityAreas:
        break;
    }
    // Along the axis: from the left, or from the top (the high edge, y up).
    double cursor = vertical ? content.maxY() : content.minX();
    for (int i = 0; i < n; ++i) {
        View* v = views[size_t(i)];
        const Size s = sizeOf(v);
        const double len = lengths[size_t(i)];
        double cross = vertical ? s.width : s.height;
        const double crossSpace = vertical ? content.width() : content.height();
        // Starts at the low edge, which is already right for Leading and Bottom; the other
        // alignments shift the origin or stretch the view.
        double crossOrigin = vertical ? content.minX() : content.minY();
        switch (m_alignment) {
        case StackAlignment::Width:
        case StackAlignment::Height:
            cross = crossSpace;
            break;
        case StackAlignment::CenterX:
        case StackAlignment::CenterY:
            crossOrigin += (crossSpace - cross) / 2;
            break;
        case StackAlignment::Trailing:
        case StackAlignment::Top:
            // y up: the top is the high edge; trailing is the right.
            crossOrigin += crossSpace - cross;
            break;
        case StackAlignment::Leading:
        case StackAlignment::Bottom:
            break;
        }
        if (vertical) {
            // The origin is the low edge, so the length comes off first: with the cursor at 100, a
            // view 30 high gets y = 70, and a gap of 8 puts the next top at 62.
            v->setFrame(Rect(crossOrigin, cursor - len, cross, len));
            cursor -= len;
        } else {
            v->setFrame(Rect(cursor, crossOrigin, len, cross));
            cursor += len;
        }
        if (i + 1 < n) {
            // The view's own spacing comes on top of the share from the distribution, so custom
            // gaps keep their difference.
            const double gap = customSpacingAfterView(v) + extraGap;
            cursor += vertical ? -gap : gap;
        }
    }
    m_laying = false;
}

} // namespace ui
