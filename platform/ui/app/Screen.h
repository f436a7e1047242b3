#pragma once

#include "platform/ui/views/Geometry.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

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

private:
    QScreen* m_screen;
};

} // namespace ui
