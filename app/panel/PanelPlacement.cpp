/*
 * Works out where a popup goes beside a status item, from whatever is known about that item.
 * itemRect picks a rectangle from the best source at hand, screenFor and fullScreenFor match it to
 * a work area and a whole screen, and edge derives the side from those; place and room build on
 * these answers. Results are computed afresh from the fields, so they agree only while the fields
 * stay the same between calls. A QRect's right and bottom are its last pixels inside, hence the +
 * 1 where the outer border is meant.
 */
#include "app/panel/PanelPlacement.h"

#include <algorithm>
#include <limits>

namespace app {

namespace {

bool usable(const std::optional<QRect>& rect)
{
    return rect && rect->isValid() && !rect->isEmpty();
}

// Zero inside the rectangle. For one that ends at 99 both ways, the point (102, 103) is 3 and 4
// away, which gives 25. Squares are enough, as the results are only compared with each other or
// with a squared limit.
qint64 distanceSquared(const QRect& r, QPoint p)
{
    const qint64 dx = p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
    const qint64 dy = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
    return dx * dx + dy * dy;
}

// A value kept in [low, high]; low wins when the range is empty.
int within(int value, int low, int high)
{
    // std::clamp requires low <= high, which does not hold when a window is larger than its area.
    return std::max(low, std::min(value, high));
}

QRect around(QPoint p)
{
    return QRect(p.x() - PanelPlacement::kItemSide / 2, p.y() - PanelPlacement::kItemSide / 2,
        PanelPlacement::kItemSide, PanelPlacement::kItemSide);
}

// Sorting order of the strips. The first strip after sorting is where itemOnStrips looks when the
// pointer gives no help.
int rank(TrayEdge edge)
{
    switch (edge) {
    case TrayEdge::Top:
        return 0;
    case TrayEdge::Bottom:
        return 1;
    case TrayEdge::Right:
        return 2;
    case TrayEdge::Left:
        return 3;
    }
    return 4;
}

} // namespace

// True for the sources that point at the item itself; a position derived from strips or from the
// screen corner does not count.
bool PanelPlacement::knowsItem() const
{
    return usable(trayGeometry) || clickPosition.has_value() || lastActivation.has_value();
}

std::vector<PanelPlacement::Strip> PanelPlacement::strips() const
{
    // The whole screens are used only when there is one for each work area, since the two lists
    // are matched by index. Otherwise the work areas stand in for them, and the comparison further
    // down finds no strips.
    const std::vector<QRect>& full = fullScreens.size() == screens.size() ? fullScreens : screens;
    std::vector<Strip> fromPanels;
    for (const QRect& panel : trayPanels) {
        if (!panel.isValid() || panel.isEmpty() || full.empty())
            continue;
        // The screen it lies on, and the side of that screen it runs along.
        std::size_t best = 0;
        qint64 bestDistance = std::numeric_limits<qint64>::max();
        for (std::size_t i = 0; i < full.size(); ++i) {
            // The panel's centre decides, so one that overlaps two screens belongs to a single
            // screen; at equal distance the earlier screen is kept.
            const qint64 d = distanceSquared(full[i], panel.center());
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        const QRect& s = full[best];
        const QRect r = panel.intersected(s);
        if (r.isEmpty())
            continue;
        TrayEdge edge;
        // The longer side tells which way the panel runs, and the smaller gap tells the edge. A
        // panel 1920 by 40 at the top of a screen 1080 high has gaps of 0 and 1040, so it is at
        // the top; equal gaps also give the top.
        if (r.width() >= r.height())
            edge = r.top() - s.top() <= s.bottom() - r.bottom() ? TrayEdge::Top : TrayEdge::Bottom;
        else
            edge = r.left() - s.left() <= s.right() - r.right() ? TrayEdge::Left : TrayEdge::Right;
        fromPanels.push_back({r, edge});
    }
    std::vector<Strip> fromAreas;
    for (std::size_t i = 0; i < screens.size() && i < full.size(); ++i) {
        const QRect& a = screens[i];
        const QRect& s = full[i];
        // What the work area leaves free on a side becomes a strip: with the screen starting at 0
        // and the work area at 32, the strip is 32 high.
        if (a.top() > s.top())
            fromAreas.push_back({QRect(s.left(), s.top(), s.width(), a.top() - s.top()), TrayEdge::Top});
        if (a.bottom() < s.bottom())
            fromAreas.push_back(
                {QRect(s.left(), a.bottom() + 1, s.width(), s.bottom() - a.bottom()), TrayEdge::Bottom});
        if (a.right() < s.right())
            fromAreas.push_back({QRect(a.right() + 1, s.top(), s.right() - a.right(), s.height()), TrayEdge::Right});
        if (a.left() > s.left())
            fromAreas.push_back({QRect(s.left(), s.top(), a.left() - s.left(), s.height()), TrayEdge::Left});
    }
    // A panel's own strut tells its length; the work area only which edge is kept.
    auto byEdge = [](const Strip& a, const Strip& b) { return rank(a.edge) < rank(b.edge); };
    // Sorted apart and then joined, so that any strip from a real panel comes before those derived
    // from work areas, whatever its edge.
    std::stable_sort(fromPanels.begin(), fromPanels.end(), byEdge);
    std::stable_sort(fromAreas.begin(), fromAreas.end(), byEdge);
    fromPanels.insert(fromPanels.end(), fromAreas.begin(), fromAreas.end());
    return fromPanels;
}

std::optional<QRect> PanelPlacement::itemOnStrips() const
{
    const std::vector<Strip> all = strips();
    if (all.empty())
        return std::nullopt;
    if (menuPointer) {
        // On a panel the pointer is at the tray, or next to it.
        for (const Strip& s : all)
            if (s.rect.contains(*menuPointer))
                return around(*menuPointer);
        // In a menu that hangs from the tray: the icon is on the strip, level with the pointer.
        const Strip* nearest = nullptr;
        // Starting at the squared reach leaves out strips that are farther away than kMenuReach.
        qint64 nearestDistance = qint64(kMenuReach) * kMenuReach;
        for (const Strip& s : all) {
            const qint64 d = distanceSquared(s.rect, *menuPointer);
            if (d <= nearestDistance) {
                nearestDistance = d;
                nearest = &s;
            }
        }
        if (nearest) {
            const QRect& r = nearest->rect;
            const bool alongX = nearest->edge == TrayEdge::Top || nearest->edge == TrayEdge::Bottom;
            // Keeps the pointer's position along the strip and takes the middle across it: for a
            // strip covering rows 0 to 31, a pointer at (500, 40) within reach gives (500, 15).
            const QPoint c = alongX ? QPoint(within(menuPointer->x(), r.left(), r.right()), r.center().y())
                                    : QPoint(r.center().x(), within(menuPointer->y(), r.top(), r.bottom()));
            return around(c);
        }
    }
    // Trays sit at the far end of their panel: the right of a top or bottom one, the foot of a
    // side one.
    const Strip& s = all.front();
    const bool alongX = s.edge == TrayEdge::Top || s.edge == TrayEdge::Bottom;
    const QPoint c = alongX ? QPoint(s.rect.right() - kItemSide / 2, s.rect.center().y())
                            : QPoint(s.rect.center().x(), s.rect.bottom() - kItemSide / 2);
    return around(c);
}

// Goes from exact to guessed: reported geometry, the click, the last activation, the strips, and
// finally the top right corner of the first screen. It is empty only when none of these exists.
std::optional<QRect> PanelPlacement::itemRect() const
{
    if (usable(trayGeometry))
        return *trayGeometry;
    if (clickPosition)
        return around(*clickPosition);
    if (lastActivation)
        return around(*lastActivation);
    if (const auto onStrip = itemOnStrips())
        return onStrip;
    if (screens.empty())
        return std::nullopt;
    const QRect& primary = screens.front();
    return QRect(primary.right() + 1 - kItemSide, primary.top(), kItemSide, kItemSide);
}

// Returns the work area, though the whole screens choose it. A centre that lies on no screen goes
// to the nearest one.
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
    // Without paired lists the work area itself serves as the whole screen.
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
    // Top and bottom are tested before the sides, so an item beyond a corner of the work area
    // counts as top or bottom.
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
    // A side wins only when it is nearer by more than kItemSide, so near a corner the top or
    // bottom is preferred.
    if (horizontal + kItemSide < vertical)
        return left <= right ? TrayEdge::Left : TrayEdge::Right;
    return top <= bottom ? TrayEdge::Top : TrayEdge::Bottom;
}

// The height a popup can take at the item's edge, with the same gap and margin that place uses.
std::optional<int> PanelPlacement::room() const
{
    const auto item = itemRect();
    const auto area = item ? screenFor(*item) : std::nullopt;
    if (!item || !area)
        return std::nullopt;
    int extent = area->height() - 2 * kScreenMargin;
    switch (edge()) {
    case TrayEdge::Top:
        // Runs from below the item, or from the top of the work area if that is lower, down to the
        // margin at the bottom.
        extent = area->bottom() + 1 - kScreenMargin - std::max(item->bottom() + 1 + kGap, area->top());
        break;
    case TrayEdge::Bottom:
        extent = std::min(item->top() - kGap, area->bottom() + 1) - (area->top() + kScreenMargin);
        break;
    case TrayEdge::Left:
    case TrayEdge::Right:
        break;
    }
    // An item that leaves no space gives 0 rather than a negative height.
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
    // The largest left position that still keeps the right margin. For a window too wide for the
    // area it falls below minX, and within then picks minX.
    const int maxX = area->right() + 1 - kScreenMargin - w;
    const int minY = area->top() + kScreenMargin;
    const int maxY = area->bottom() + 1 - kScreenMargin - h;
    PopupPlace out;
    out.edge = edge();
    switch (out.edge) {
    case TrayEdge::Top:
        // Centred on the icon as far as the margins allow, and below both the item and any strut
        // that reaches lower than it.
        out.topLeft = QPoint(within(c.x() - w / 2, minX, maxX), std::max(item->bottom() + 1 + kGap, area->top()));
        break;
    case TrayEdge::Bottom:
        // The window's lower border is found first; taking off the height turns it into the top
        // left corner.
        out.topLeft = QPoint(within(c.x() - w / 2, minX, maxX), std::min(item->top() - kGap, area->bottom() + 1) - h);
        break;
    case TrayEdge::Left:
        // Beside a side tray the window is not centred: its top lies kSideArrowFromTop above the
        // icon's centre, unless the margins push it.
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
    // The window keeps its margin even at the very end of the edge; the arrow moves along it
    // towards the icon, short of the rounded corners.
    const int offset = (alongX ? c.x() : c.y()) - (alongX ? out.topLeft.x() : out.topLeft.y());
    // The arrow stays kArrowInset away from both ends. When the window is too short for that, both
    // limits become half the length and the arrow sits in the middle.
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
    // The inner maximum keeps the range valid for std::clamp. On a screen covering 0 to 999, a
    // window 300 wide can start at 700 at most, while one 1200 wide starts at 0 and runs over the
    // right side.
    const int x = std::clamp(topLeft.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    const int y = std::clamp(topLeft.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

} // namespace app
