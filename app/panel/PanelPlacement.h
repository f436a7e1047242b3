#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace app {

// Where the docked panel goes, in Qt's global coordinates (y down). The status item is found
// by the tray's geometry when the tray reports one, else around the pointer of the last click,
// else in the top-right corner of the primary screen. The panel hangs centred under the item
// (over it when the tray is at the bottom of its screen) and always stays on that screen.
struct PanelPlacement {
    static constexpr int kGap = 5;
    static constexpr int kItemSide = 22;
    // Placement waits this many times for a tray that has not reported its geometry yet.
    static constexpr int kMaxRetries = 20;
    static constexpr int kRetryMilliseconds = 10;

    std::optional<QRect> trayGeometry; // empty or invalid counts as none
    std::optional<QPoint> clickPosition;
    std::vector<QRect> screens; // available areas, the primary first

    // The item's rectangle by the fallback chain; none without any screen.
    std::optional<QRect> itemRect() const;
    // Whether the item's place is known from the tray or a click (else the corner is a guess).
    bool knowsItem() const;
    // The screen holding the item's centre, else the nearest one.
    std::optional<QRect> screenFor(const QRect& item) const;
    // The panel's top-left corner.
    std::optional<QPoint> topLeft(QSize panelSize) const;

    static QPoint clamped(QPoint topLeft, QSize size, const QRect& screen);
};

} // namespace app
