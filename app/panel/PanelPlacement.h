#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace app {

// The screen edge the tray sits on. The window placed beside the item faces it with the same
// side: a tray at the top gets a window below the item with its arrow on its top edge.
enum class TrayEdge { Top, Bottom, Left, Right };

// Where a window hangs beside the status item: its top-left corner and where along the side that
// faces the item its arrow points (from the window's left edge for a top or bottom tray, from its
// top edge for a side tray), in Qt's global coordinates (y down).
struct PopupPlace {
    QPoint topLeft;
    TrayEdge edge = TrayEdge::Top;
    int arrowCentre = 0;
};

// Where the docked panel and the windows that hang from the item go. The status item is found by
// the tray's geometry when the tray reports one, else around the click that opened the window,
// else where an earlier click on the item was, else on the desktop's panel that holds the tray
// (near the pointer when a tray menu item fired there), else in the top-right corner of the
// primary screen. The tray's edge is the side of the work area the item lies beyond (the tray's
// strut), else the nearest side of its screen. The window goes next to the item on that side,
// inside the work area and a margin away from its edges, with its arrow as near the item's centre
// as its corners allow; it never covers the item.
struct PanelPlacement {
    static constexpr int kGap = 5;
    static constexpr int kItemSide = 22;
    // Kept free between a window and the work area's edges.
    static constexpr int kScreenMargin = 8;
    // The arrow's centre stays this far from the window's ends: half the arrow and a little; an
    // arrow over a rounded corner fills the corner under it.
    static constexpr int kArrowInset = 14;
    // Beside a side tray the arrow points from the panel's header, near its top.
    static constexpr int kSideArrowFromTop = 30;
    // Placement waits this many times for a tray that has not reported its geometry yet.
    static constexpr int kMaxRetries = 20;
    static constexpr int kRetryMilliseconds = 10;

    // A tray menu's item fires this close to its tray: the menu hangs from it.
    static constexpr int kMenuReach = 400;

    std::optional<QRect> trayGeometry; // empty or invalid counts as none
    // The click on the item that opens the window now (the host's position, else the pointer).
    std::optional<QPoint> clickPosition;
    // Where an earlier click on the item was: the icon has not moved since, most likely.
    std::optional<QPoint> lastActivation;
    // The pointer when an item of the tray's menu fired; near the icon when it lies on or by
    // the tray's panel.
    std::optional<QPoint> menuPointer;
    // What the desktop's panels keep for themselves along the screens' edges (their struts).
    std::vector<QRect> trayPanels;
    std::vector<QRect> screens; // work areas, the primary first
    // The whole screens in the same order; a missing one counts as its work area.
    std::vector<QRect> fullScreens;

    // The item's rectangle by the fallback chain; none without any screen.
    std::optional<QRect> itemRect() const;
    // Whether the item's place is known from the tray or a click (else the rest is a guess).
    bool knowsItem() const;
    // The strip along a screen's edge where the tray most likely is: a panel's strut, else what
    // the work area leaves out of its screen; the top first, then bottom, right and left, as
    // desktops put their trays. None when the desktop keeps no edge.
    struct Strip {
        QRect rect;
        TrayEdge edge = TrayEdge::Top;
    };
    std::vector<Strip> strips() const;
    // The work area holding the item's centre, else the nearest one.
    std::optional<QRect> screenFor(const QRect& item) const;
    // The edge the tray is on; Top without any screen.
    TrayEdge edge() const;
    // Room for the window's extent away from the item (its height; beside a side tray also its
    // height, which runs along the edge). None without any screen.
    std::optional<int> room() const;
    // Where a window of the given size (arrow included) goes.
    std::optional<PopupPlace> place(QSize size) const;
    // The top-left corner of place().
    std::optional<QPoint> topLeft(QSize size) const;

    static QPoint clamped(QPoint topLeft, QSize size, const QRect& screen);

private:
    std::optional<QRect> fullScreenFor(const QRect& item) const;
    std::optional<QRect> itemOnStrips() const;
};

} // namespace app
