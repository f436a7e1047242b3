#include "app/panel/PanelPlacement.h"

#include <algorithm>
#include <limits>

namespace app {

namespace {

bool usable(const std::optional<QRect>& rect)
{
    return rect && rect->isValid() && !rect->isEmpty();
}

qint64 distanceSquared(const QRect& r, QPoint p)
{
    const qint64 dx = p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
    const qint64 dy = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
    return dx * dx + dy * dy;
}

// A value kept in [low, high]; low wins when the range is empty.
int within(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

bool PanelPlacement::knowsItem() const
{
    return usable(trayGeometry) || clickPosition.has_value();
}

std::optional<QRect> PanelPlacement::itemRect() const
{
    if (usable(trayGeometry))
        return *trayGeometry;
    if (clickPosition)
        return QRect(clickPosition->x() - kItemSide / 2, clickPosition->y() - kItemSide / 2, kItemSide, kItemSide);
    if (screens.empty())
        return std::nullopt;
    const QRect& primary = screens.front();
    return QRect(primary.right() + 1 - kItemSide, primary.top(), kItemSide, kItemSide);
}

std::optional<QRect> PanelPlacement::screenFor(const QRect& item) const
{
    if (screens.empty())
        return std::nullopt;
    // The whole screens decide: the item sits on its screen's edge, outside the work area.
    const std::vector<QRect>& where = fullScreens.size() == screens.size() ? fullScreens : screens;
    const QPoint centre = item.center();
    std::size_t best = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (std::size_t i = 0; i < where.size(); ++i) {
        const qint64 d = distanceSquared(where[i], centre);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return screens[best];
}

std::optional<QRect> PanelPlacement::fullScreenFor(const QRect& item) const
{
    const auto area = screenFor(item);
    if (!area)
        return std::nullopt;
    if (fullScreens.size() == screens.size())
        for (std::size_t i = 0; i < screens.size(); ++i)
            if (screens[i] == *area)
                return fullScreens[i];
    return area;
}

TrayEdge PanelPlacement::edge() const
{
    const auto item = itemRect();
    const auto area = item ? screenFor(*item) : std::nullopt;
    const auto full = item ? fullScreenFor(*item) : std::nullopt;
    if (!item || !area || !full)
        return TrayEdge::Top;
    // The tray's strut keeps it out of the work area: the item lies beyond one of its sides.
    const QPoint c = item->center();
    if (c.y() < area->top())
        return TrayEdge::Top;
    if (c.y() > area->bottom())
        return TrayEdge::Bottom;
    if (c.x() < area->left())
        return TrayEdge::Left;
    if (c.x() > area->right())
        return TrayEdge::Right;
    // No strut (or only a click known): the nearest side of the screen; a tie goes to the top
    // or bottom, where most panels are.
    const int top = c.y() - full->top();
    const int bottom = full->bottom() - c.y();
    const int left = c.x() - full->left();
    const int right = full->right() - c.x();
    const int vertical = std::min(top, bottom);
    const int horizontal = std::min(left, right);
    if (horizontal + kItemSide < vertical)
        return left <= right ? TrayEdge::Left : TrayEdge::Right;
    return top <= bottom ? TrayEdge::Top : TrayEdge::Bottom;
}

std::optional<int> PanelPlacement::room() const
{
    const auto item = itemRect();
    const auto area = item ? screenFor(*item) : std::nullopt;
    if (!item || !area)
        return std::nullopt;
    int extent = area->height() - 2 * kScreenMargin;
    switch (edge()) {
    case TrayEdge::Top:
        extent = area->bottom() + 1 - kScreenMargin - std::max(item->bottom() + 1 + kGap, area->top());
        break;
    case TrayEdge::Bottom:
        extent = std::min(item->top() - kGap, area->bottom() + 1) - (area->top() + kScreenMargin);
        break;
    case TrayEdge::Left:
    case TrayEdge::Right:
        break;
    }
    return std::max(0, extent);
}

std::optional<PopupPlace> PanelPlacement::place(QSize size) const
{
    const auto item = itemRect();
    const auto area = item ? screenFor(*item) : std::nullopt;
    if (!item || !area)
        return std::nullopt;
    const int w = size.width();
    const int h = size.height();
    const QPoint c = item->center();
    const int minX = area->left() + kScreenMargin;
    const int maxX = area->right() + 1 - kScreenMargin - w;
    const int minY = area->top() + kScreenMargin;
    const int maxY = area->bottom() + 1 - kScreenMargin - h;
    PopupPlace out;
    out.edge = edge();
    switch (out.edge) {
    case TrayEdge::Top:
        out.topLeft = QPoint(within(c.x() - w / 2, minX, maxX), std::max(item->bottom() + 1 + kGap, area->top()));
        break;
    case TrayEdge::Bottom:
        out.topLeft = QPoint(within(c.x() - w / 2, minX, maxX), std::min(item->top() - kGap, area->bottom() + 1) - h);
        break;
    case TrayEdge::Left:
        out.topLeft
            = QPoint(std::max(item->right() + 1 + kGap, area->left()), within(c.y() - kSideArrowFromTop, minY, maxY));
        break;
    case TrayEdge::Right:
        out.topLeft = QPoint(
            std::min(item->left() - kGap, area->right() + 1) - w, within(c.y() - kSideArrowFromTop, minY, maxY));
        break;
    }
    const bool alongX = out.edge == TrayEdge::Top || out.edge == TrayEdge::Bottom;
    const int length = alongX ? w : h;
    // An icon at the very end of its edge: the window gives up its margin there so that the
    // arrow still reaches the icon's centre.
    int& along = alongX ? out.topLeft.rx() : out.topLeft.ry();
    const int areaStart = alongX ? area->left() : area->top();
    const int areaEnd = (alongX ? area->right() : area->bottom()) + 1;
    const int want = alongX ? c.x() : c.y();
    if (want - along > length - kArrowInset)
        along = std::min(want - (length - kArrowInset), areaEnd - length);
    else if (want - along < kArrowInset)
        along = std::max(want - kArrowInset, areaStart);
    const int offset = want - along;
    out.arrowCentre = within(offset, std::min(kArrowInset, length / 2), std::max(length / 2, length - kArrowInset));
    return out;
}

std::optional<QPoint> PanelPlacement::topLeft(QSize size) const
{
    const auto p = place(size);
    return p ? std::optional<QPoint>(p->topLeft) : std::nullopt;
}

QPoint PanelPlacement::clamped(QPoint topLeft, QSize size, const QRect& screen)
{
    const int x = std::clamp(topLeft.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    const int y = std::clamp(topLeft.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

} // namespace app
