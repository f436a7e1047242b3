#pragma once

#include "platform/ui/views/Geometry.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QScreen;

namespace ui {

// A display. Frames are in global screen coordinates with y up from the bottom of the primary
// screen, as windows use them.
class Screen {
public:
    explicit Screen(QScreen* screen = nullptr) : m_screen(screen) {}

    // The screen of the key window, else the primary one; none without screens.
    static std::optional<Screen> mainScreen();
    static QList<Screen> screens(); // the primary screen first
    static std::optional<Screen> screenUnderPointer();
    static std::optional<Screen> screenContaining(Point globalPoint);

    Rect frame() const;
    Rect visibleFrame() const; // minus panels and docks, where the desktop says
    // The rect moved, never resized, to lie inside the visible frame; one larger than it keeps
    // its left or top edge on the frame's.
    Rect fittedInVisibleFrame(const Rect& rect) const;
    double backingScaleFactor() const;
    QString localizedName() const;
    QScreen* qscreen() const { return m_screen; }
    bool isValid() const { return m_screen != nullptr; }
    bool operator==(const Screen& other) const { return m_screen == other.m_screen; }

    // Global conversions between Qt's top-left space and the y-up one.
    static Rect fromQtGlobal(const QRectF& rect);
    static QRectF toQtGlobal(const Rect& rect);
    static Point fromQtGlobal(const QPointF& point);
    static QPointF toQtGlobal(Point point);
    // The pointer position, y up.
    static Point mouseLocation();

    // What the desktop's panels keep for themselves along the screens' edges: the struts their
    // windows set (_NET_WM_STRUT_PARTIAL, else _NET_WM_STRUT), in Qt's global coordinates. Empty
    // off X11 or when no panel sets one.
    static std::vector<QRect> desktopPanels();
    // The rectangles one strut keeps on a root window of the given size, in its pixels: 4 values
    // (left, right, top, bottom: the whole length of each edge) or 12 (with each edge's start and
    // end).
    static std::vector<QRect> strutRects(const std::vector<std::uint32_t>& strut, QSize root);

private:
    QScreen* m_screen;
};

} // namespace ui
