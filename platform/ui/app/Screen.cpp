#include "platform/ui/app/Screen.h"

#include <algorithm>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace ui {

namespace {

// y_qt + h = base − y_up, where base is the bottom edge of the primary screen in Qt's space.
double primaryBottom()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return 0;
    const QRect g = primary->geometry();
    return g.y() + g.height();
}

} // namespace

std::optional<Screen> Screen::mainScreen()
{
    if (QWindow* focus = QGuiApplication::focusWindow(); focus && focus->screen())
        return Screen(focus->screen());
    if (QScreen* primary = QGuiApplication::primaryScreen())
        return Screen(primary);
    return std::nullopt;
}

QList<Screen> Screen::screens()
{
    QList<Screen> out;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        out << Screen(primary);
    for (QScreen* s : QGuiApplication::screens())
        if (s != primary)
            out << Screen(s);
    return out;
}

std::optional<Screen> Screen::screenUnderPointer()
{
    if (QScreen* s = QGuiApplication::screenAt(QCursor::pos()))
        return Screen(s);
    return mainScreen();
}

std::optional<Screen> Screen::screenContaining(Point globalPoint)
{
    if (QScreen* s = QGuiApplication::screenAt(toQtGlobal(globalPoint).toPoint()))
        return Screen(s);
    return std::nullopt;
}

Rect Screen::frame() const
{
    return m_screen ? fromQtGlobal(QRectF(m_screen->geometry())) : Rect();
}
Rect Screen::visibleFrame() const
{
    return m_screen ? fromQtGlobal(QRectF(m_screen->availableGeometry())) : Rect();
}

Rect Screen::fittedInVisibleFrame(const Rect& rect) const
{
    if (!m_screen)
        return rect;
    const Rect v = visibleFrame();
    Rect r = rect;
    if (r.width() >= v.width())
        r.origin.x = v.minX();
    else
        r.origin.x = std::clamp(r.origin.x, v.minX(), v.maxX() - r.width());
    // y runs up: a taller rect keeps its top at the frame's top.
    if (r.height() >= v.height())
        r.origin.y = v.maxY() - r.height();
    else
        r.origin.y = std::clamp(r.origin.y, v.minY(), v.maxY() - r.height());
    return r;
}
double Screen::backingScaleFactor() const
{
    return m_screen ? m_screen->devicePixelRatio() : 1.0;
}
QString Screen::localizedName() const
{
    return m_screen ? m_screen->name() : QString();
}

Rect Screen::fromQtGlobal(const QRectF& r)
{
    return Rect(r.x(), primaryBottom() - (r.y() + r.height()), r.width(), r.height());
}

QRectF Screen::toQtGlobal(const Rect& rect)
{
    const Rect r = rect.standardized();
    return QRectF(r.x(), primaryBottom() - (r.y() + r.height()), r.width(), r.height());
}

Point Screen::fromQtGlobal(const QPointF& p)
{
    return Point(p.x(), primaryBottom() - p.y());
}
QPointF Screen::toQtGlobal(Point p)
{
    return QPointF(p.x, primaryBottom() - p.y);
}
Point Screen::mouseLocation()
{
    return fromQtGlobal(QPointF(QCursor::pos()));
}

} // namespace ui
