#include "platform/ui/views/KeyViewLoop.h"

#include <QFocusFrame>

#include <algorithm>

#include "platform/ui/views/View.h"

namespace ui {

namespace {

// The widgets under `parent` as a reader meets them: lines from the top, and in a line from the
// leading edge. A widget joins the line of the first one when it starts above that one's middle.
std::vector<QWidget*> inReadingOrder(QWidget* parent)
{
    std::vector<QWidget*> children;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden() || qobject_cast<QFocusFrame*>(w))
            continue;
        children.push_back(w);
    }
    std::stable_sort(children.begin(), children.end(),
        [](const QWidget* a, const QWidget* b) { return a->geometry().top() < b->geometry().top(); });
    std::vector<QWidget*> out;
    out.reserve(children.size());
    size_t lineStart = 0;
    while (lineStart < children.size()) {
        const QRect first = children[lineStart]->geometry();
        size_t lineEnd = lineStart + 1;
        while (lineEnd < children.size() && children[lineEnd]->geometry().top() < first.center().y())
            ++lineEnd;
        std::vector<QWidget*> line(children.begin() + long(lineStart), children.begin() + long(lineEnd));
        const bool rightToLeft = parent->layoutDirection() == Qt::RightToLeft;
        std::stable_sort(line.begin(), line.end(), [rightToLeft](const QWidget* a, const QWidget* b) {
            return rightToLeft ? a->geometry().right() > b->geometry().right()
                               : a->geometry().left() < b->geometry().left();
        });
        out.insert(out.end(), line.begin(), line.end());
        lineStart = lineEnd;
    }
    return out;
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
    if (m_window)
        collect(m_window);
}

bool KeyViewLoop::isStop(const QWidget* widget)
{
    if (!widget || widget->isWindow())
        return false;
    if (auto* view = qobject_cast<const View*>(widget))
        return view->canBecomeKeyView();
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && !widget->focusProxy()
        && widget->isVisibleTo(widget->window());
}

void KeyViewLoop::collect(QWidget* parent)
{
    for (QWidget* child : inReadingOrder(parent)) {
        if (auto* view = qobject_cast<View*>(child); view && view->isHiddenOrHasHiddenAncestor())
            continue;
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
