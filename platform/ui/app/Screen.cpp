/*
 * Wraps Qt's screens and converts between Qt's global space, where y runs down, and the y-up space
 * of the windows. Each conversion flips about the primary screen's bottom edge, read afresh, so
 * converted values go stale when that screen changes. A Screen borrows its QScreen and never
 * deletes it. Separately, desktopPanels() collects the struts set on X windows, strutRects() turns
 * each into root pixel rectangles, and the results are scaled to Qt's coordinates.
 */
#include "platform/ui/app/Screen.h"

#include <algorithm>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <set>

#include "platform/ui/app/DisplayServer.h"

namespace ui {

namespace {

// y_qt + h = base − y_up, where base is the bottom edge of the primary screen in Qt's space.
double primaryBottom()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    // Without a screen the base is 0, and converting a point merely negates its y.
    if (!primary)
        return 0;
    const QRect g = primary->geometry();
    // Not QRect::bottom(), which is one less than y plus height.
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
    // Added by hand to be first; the loop skips it so that it is not listed twice.
    if (primary)
        out << Screen(primary);
    for (QScreen* s : QGuiApplication::screens())
        if (s != primary)
            out << Screen(s);
    return out;
}

std::optional<Screen> Screen::screenUnderPointer()
{
    // QCursor::pos() is already in Qt's global space, so no flip is needed.
    if (QScreen* s = QGuiApplication::screenAt(QCursor::pos()))
        return Screen(s);
    return mainScreen();
}

std::optional<Screen> Screen::screenContaining(Point globalPoint)
{
    // The point is flipped and rounded to whole Qt coordinates first. There is no fallback: a
    // point in a gap between screens yields none.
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
    // Testing for a larger rect first also keeps clamp's bounds in order. In a frame from 0 to
    // 1000, a rect 300 wide at 900 moves to 700.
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
    // The origin moves from the top-left to the bottom-left corner, so the lower edge is flipped:
    // with a base of 1080, y 100 and height 50 give 1080 - 150 = 930.
    return Rect(r.x(), primaryBottom() - (r.y() + r.height()), r.width(), r.height());
}

QRectF Screen::toQtGlobal(const Rect& rect)
{
    const Rect r = rect.standardized();
    // The same formula is its own inverse: 930 and 50 give 1080 - 980 = 100 again.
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

std::vector<QRect> Screen::strutRects(const std::vector<std::uint32_t>& strut, QSize root)
{
    std::vector<QRect> out;
    // Any other length is no strut; this includes the empty list desktopPanels() passes for a
    // window without one.
    if (strut.size() != 4 && strut.size() != 12)
        return out;
    const bool partial = strut.size() == 12;
    const int w = root.width();
    const int h = root.height();
    // A start and end past the root's edge are cut to it; an edge without them runs its length.
    auto span = [&](std::size_t start, int length) {
        // Both ends are inclusive, as QRect's two-corner constructor takes them: an edge of 1080
        // runs from 0 to 1079.
        if (!partial)
            return std::pair<int, int>(0, length - 1);
        // Cut while still unsigned, so a huge value cannot turn negative: 4294967295 on an edge of
        // 1080 becomes 1079.
        return std::pair<int, int>(int(std::min<std::uint32_t>(strut[start], std::uint32_t(length - 1))),
            int(std::min<std::uint32_t>(strut[start + 1], std::uint32_t(length - 1))));
    };
    auto add = [&](const QRect& r) {
        const QRect cut = r.intersected(QRect(0, 0, w, h));
        if (!cut.isEmpty())
            out.push_back(cut);
    };
    const int left = int(std::min<std::uint32_t>(strut[0], std::uint32_t(w)));
    const int right = int(std::min<std::uint32_t>(strut[1], std::uint32_t(w)));
    const int top = int(std::min<std::uint32_t>(strut[2], std::uint32_t(h)));
    const int bottom = int(std::min<std::uint32_t>(strut[3], std::uint32_t(h)));
    if (left > 0) {
        // Values 4 and 5 are the left edge's start and end; the right, top and bottom pairs follow
        // at 6, 8 and 10. With four values span() reads none of them.
        const auto [a, b] = span(4, h);
        add(QRect(QPoint(0, a), QPoint(left - 1, b)));
    }
    if (right > 0) {
        const auto [a, b] = span(6, h);
        add(QRect(QPoint(w - right, a), QPoint(w - 1, b)));
    }
    if (top > 0) {
        // A top of 30 with start 0 and end 1919 gives corners (0, 0) and (1919, 29), a bar of 1920
        // by 30.
        const auto [a, b] = span(8, w);
        add(QRect(QPoint(a, 0), QPoint(b, top - 1)));
    }
    if (bottom > 0) {
        const auto [a, b] = span(10, w);
        // A bottom of 40 on a root 1080 high covers rows 1040 to 1079.
        add(QRect(QPoint(a, h - bottom), QPoint(b, h - 1)));
    }
    return out;
}

std::vector<QRect> Screen::desktopPanels()
{
    std::vector<QRect> out;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return out;
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    // Takes one step per screen number; a number past the last root leaves rem at 0, and the
    // result is empty.
    for (int n = DisplayServer::screenNumber(qgetenv("DISPLAY")); n > 0 && it.rem; --n)
        xcb_screen_next(&it);
    if (!it.rem)
        return out;
    const xcb_window_t root = it.data->root;
    const QSize rootSize(it.data->width_in_pixels, it.data->height_in_pixels);
    const xcb_atom_t partialAtom = DisplayServer::atom(c, "_NET_WM_STRUT_PARTIAL", true);
    const xcb_atom_t strutAtom = DisplayServer::atom(c, "_NET_WM_STRUT", true);
    const xcb_atom_t clientList = DisplayServer::atom(c, "_NET_CLIENT_LIST", true);
    if (partialAtom == XCB_ATOM_NONE && strutAtom == XCB_ATOM_NONE)
        return out;

    // The managed windows and the root's own children: some window managers list no docks.
    std::set<xcb_window_t> windows;
    // The set merges both sources, so a window found in both is asked once and its strut counted
    // once.
    if (clientList != XCB_ATOM_NONE) {
        // The length is in 32-bit units, so at most 4096 window ids are read.
        if (xcb_get_property_reply_t* r
            = xcb_get_property_reply(c, xcb_get_property(c, 0, root, clientList, XCB_ATOM_WINDOW, 0, 4096), nullptr)) {
            const auto* v = static_cast<const xcb_window_t*>(xcb_get_property_value(r));
            const int count = xcb_get_property_value_length(r) / int(sizeof(xcb_window_t));
            for (int i = 0; r->format == 32 && i < count; ++i)
                windows.insert(v[i]);
            // xcb hands replies over to the caller, who frees them; the ids have been copied out
            // by now.
            std::free(r);
        }
    }
    if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            windows.insert(children[i]);
        std::free(tree);
    }
    // All questions first, then the answers: one round trip for the lot.
    struct Asked {
        // Stays empty when the atom does not exist, which values() turns into an empty list.
        std::optional<xcb_get_property_cookie_t> partial;
        std::optional<xcb_get_property_cookie_t> strut;
    };
    std::vector<Asked> asked;
    asked.reserve(windows.size());
    // An atom nobody interned is on no window; asking for it would only earn an error.
    for (xcb_window_t w : windows) {
        Asked a;
        if (partialAtom != XCB_ATOM_NONE)
            a.partial = xcb_get_property(c, 0, w, partialAtom, XCB_ATOM_CARDINAL, 0, 12);
        if (strutAtom != XCB_ATOM_NONE)
            a.strut = xcb_get_property(c, 0, w, strutAtom, XCB_ATOM_CARDINAL, 0, 4);
        asked.push_back(a);
    }
    auto values = [c](const std::optional<xcb_get_property_cookie_t>& cookie, std::size_t wanted) {
        std::vector<std::uint32_t> v;
        if (!cookie)
            return v;
        xcb_generic_error_t* error = nullptr;
        // A window gone since the list was read answers with an error: taken here, not logged.
        xcb_get_property_reply_t* r = xcb_get_property_reply(c, *cookie, &error);
        std::free(error);
        if (r) {
            // A property that is too short or of another format counts as absent, so assign()
            // cannot read past the reply: 12 values need 48 bytes.
            if (r->format == 32 && xcb_get_property_value_length(r) >= int(wanted * sizeof(std::uint32_t))) {
                const auto* p = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
                v.assign(p, p + wanted);
            }
            std::free(r);
        }
        return v;
    };
    QScreen* primary = QGuiApplication::primaryScreen();
    const double ratio = primary ? primary->devicePixelRatio() : 1.0;
    for (const Asked& a : asked) {
        std::vector<std::uint32_t> strut = values(a.partial, 12);
        // Collected even when the partial strut wins, since xcb keeps an unclaimed reply queued.
        const std::vector<std::uint32_t> plain = values(a.strut, 4);
        if (strut.empty())
            strut = plain;
        // toAlignedRect() rounds outwards, so scaling never uncovers part of a panel: a 1920 by 35
        // bar at ratio 1.5 becomes 1280 by 24, not 23.
        for (const QRect& r : strutRects(strut, rootSize))
            out.push_back(ratio == 1.0
                    ? r
                    : QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio).toAlignedRect());
    }
    return out;
}

} // namespace ui
