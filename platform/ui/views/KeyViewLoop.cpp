/*
 * Lists the widgets of one window where the keyboard focus can stop, and steps through them. The
 * constructor does the whole work: collect() gathers the stops in tree order, their rectangles are
 * mapped to the window, and sortForReading() orders them. The other methods read m_stops, which
 * holds plain pointers and does not follow later changes, so a loop is best built for one use, as
 * View::performKeyboardAccessKey() does.
 */
#include "platform/ui/views/KeyViewLoop.h"

#include <QFocusFrame>

#include <algorithm>

#include "platform/ui/views/View.h"

namespace ui {

namespace {

struct Placed {
    QWidget* widget;
    QRect rect; // in the window's coordinates
};

// Two stops share a line when each starts above the other's middle (a tall table and a button
// beside it do; a row below does not).
bool shareALine(const QRect& a, const QRect& b)
{
    return b.top() < a.center().y() && a.top() < b.center().y();
}

// Reading order: lines from the top, and in a line from the leading edge.
void sortForReading(std::vector<Placed>& placed, bool rightToLeft)
{
    std::stable_sort(
        placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.rect.top() < b.rect.top(); });
    size_t lineStart = 0;
    while (lineStart < placed.size()) {
        // Each candidate is measured against the line's first stop, not its neighbour, so a line
        // cannot creep downwards. A first stop from 0 with height 100 has its middle at 49: a
        // button at 40 with height 20 joins it, a row at 60 starts a new line.
        const QRect first = placed[lineStart].rect;
        size_t lineEnd = lineStart + 1;
        while (lineEnd < placed.size() && shareALine(first, placed[lineEnd].rect))
            ++lineEnd;
        std::stable_sort(placed.begin() + long(lineStart), placed.begin() + long(lineEnd),
            [rightToLeft](const Placed& a, const Placed& b) {
                return rightToLeft ? a.rect.right() > b.rect.right() : a.rect.left() < b.rect.left();
            });
        lineStart = lineEnd;
    }
}

bool isInside(const QWidget* widget, const QWidget* ancestor)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace

KeyViewLoop::KeyViewLoop(QWidget* window) : m_window(window)
{
    if (!m_window)
        return;
    collect(m_window);
    std::vector<Placed> placed;
    placed.reserve(m_stops.size());
    for (QWidget* w : m_stops)
        placed.push_back({w, QRect(w->mapTo(m_window, QPoint(0, 0)), w->size())});
    sortForReading(placed, m_window->layoutDirection() == Qt::RightToLeft);
    for (size_t i = 0; i < placed.size(); ++i)
        m_stops[i] = placed[i].widget;
}

bool KeyViewLoop::isStop(const QWidget* widget)
{
    if (!widget || widget->isWindow())
        return false;
    if (auto* view = qobject_cast<const View*>(widget))
        return view->canBecomeKeyView();
    // A widget with a focus proxy hands the focus on, so it is no stop itself. isVisibleTo() also
    // holds in a window not shown yet.
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && !widget->focusProxy()
        && widget->isVisibleTo(widget->window());
}

void KeyViewLoop::collect(QWidget* parent)
{
    for (QObject* o : parent->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || child->isHidden() || qobject_cast<QFocusFrame*>(child))
            continue;
        if (auto* view = qobject_cast<View*>(child); view && view->isHiddenOrHasHiddenAncestor())
            continue;
        // A stop is not searched further, which keeps its inner widgets out of the loop.
        if (isStop(child))
            m_stops.push_back(child);
        else
            collect(child);
    }
}

std::vector<QWidget*> KeyViewLoop::stopsInside(const QWidget* group) const
{
    std::vector<QWidget*> out;
    for (QWidget* w : m_stops)
        if (isInside(w, group))
            out.push_back(w);
    return out;
}

QWidget* KeyViewLoop::step(QWidget* from, bool forward) const
{
    if (m_stops.empty())
        return nullptr;
    const long n = long(m_stops.size());
    for (long i = 0; i < n; ++i) {
        // The focus may sit inside a stop (the editor of a field).
        if (from && isInside(from, m_stops[size_t(i)])) {
            // The ends wrap: of three stops, forward from index 2 gives 0, and backward from 0
            // gives 2.
            const long to = forward ? (i + 1) % n : (i - 1 + n) % n;
            return m_stops[size_t(to)];
        }
    }
    return forward ? m_stops.front() : m_stops.back();
}

QWidget* KeyViewLoop::next(QWidget* from) const
{
    return step(from, true);
}

QWidget* KeyViewLoop::previous(QWidget* from) const
{
    return step(from, false);
}

} // namespace ui
