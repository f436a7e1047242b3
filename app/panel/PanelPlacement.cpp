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
    const QPoint centre = item.center();
    const QRect* best = &screens.front();
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        const qint64 d = distanceSquared(screen, centre);
        if (d < bestDistance) {
            bestDistance = d;
            best = &screen;
        }
    }
    return *best;
}

QPoint PanelPlacement::clamped(QPoint topLeft, QSize size, const QRect& screen)
{
    const int x = std::clamp(topLeft.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    const int y = std::clamp(topLeft.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

std::optional<QPoint> PanelPlacement::topLeft(QSize panelSize) const
{
    const auto item = itemRect();
    if (!item)
        return std::nullopt;
    const auto screen = screenFor(*item);
    if (!screen)
        return std::nullopt;
    const int x = item->center().x() - panelSize.width() / 2;
    const bool trayAtBottom = item->center().y() > screen->center().y();
    const int y = trayAtBottom ? item->top() - kGap - panelSize.height() : item->bottom() + 1 + kGap;
    return clamped(QPoint(x, y), panelSize, *screen);
}

} // namespace app
