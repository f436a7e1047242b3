/*
 * Works out which colours a tray icon has to stand out from, using two independent sources. One
 * asks the X11 tray manager for its published foreground colour by finding the tray selection's
 * owner and reading a property from that window. The other grabs the icon's slot from the screen
 * and takes the tray colour from four corner pixels that mostly agree. Both return nothing at the
 * first missing piece, and the luminance and contrast helpers decide what counts as agreeing.
 */
#include "platform/ui/app/TrayBackdrop.h"

#include "platform/ui/app/DisplayServer.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace ui {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const QByteArray& name)
{
    return DisplayServer::atom(connection, name, true);
}

// Turns an 8-bit channel into linear light. Values up to 10 take the straight part of the curve
// (10 / 255 = 0.039, giving about 0.003); from 11 on the power part applies.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

std::optional<QColor> TrayBackdrop::managerForeground()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    // The selection name ends in the X screen number, so screen 0 gives _NET_SYSTEM_TRAY_S0.
    const xcb_atom_t selection
        = atom(connection, "_NET_SYSTEM_TRAY_S" + QByteArray::number(DisplayServer::screenNumber(qgetenv("DISPLAY"))));
    const xcb_atom_t colors = atom(connection, "_NET_SYSTEM_TRAY_COLORS");
    if (selection == XCB_ATOM_NONE || colors == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_get_selection_owner_reply_t* owner
        = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner)
        return std::nullopt;
    // The window id is copied out because the reply is freed before the id is used.
    const xcb_window_t manager = owner->owner;
    std::free(owner);
    if (manager == XCB_NONE)
        return std::nullopt;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, manager, colors, XCB_ATOM_CARDINAL, 0, 12), nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<QColor> out;
    // An absent property comes back with format 0. The length is in bytes, so three channels need
    // 12.
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= int(3 * sizeof(uint32_t))) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // Sixteen bits a channel; the first three are the foreground.
        out = QColor::fromRgb(int(std::min<uint32_t>(v[0], 0xffff) >> 8), int(std::min<uint32_t>(v[1], 0xffff) >> 8),
            int(std::min<uint32_t>(v[2], 0xffff) >> 8));
    }
    std::free(reply);
    return out;
}

std::optional<QColor> TrayBackdrop::behindSlot(const QRect& slot)
{
    // At 4 pixels the inset samples fall on 1 and 2, so the four corners are still different
    // pixels.
    if (!slot.isValid() || slot.width() < 4 || slot.height() < 4)
        return std::nullopt;
    QScreen* screen = QGuiApplication::screenAt(slot.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The fallback screen must hold the centre too, so a slot off every screen gives no colour.
    if (!screen || !screen->geometry().contains(slot.center()))
        return std::nullopt;
    const QPoint local = slot.topLeft() - screen->geometry().topLeft();
    const QImage shot = screen->grabWindow(0, local.x(), local.y(), slot.width(), slot.height()).toImage();
    if (shot.width() < 4 || shot.height() < 4)
        return std::nullopt;
    // Taken from the grabbed image rather than the slot, since a scaled screen can return more
    // pixels. A 22-pixel shot samples at 1 and 20.
    const int r = shot.width() - 2;
    const int b = shot.height() - 2;
    std::vector<QColor> corners
        = {shot.pixelColor(1, 1), shot.pixelColor(r, 1), shot.pixelColor(1, b), shot.pixelColor(r, b)};
    // Once sorted, the three most alike are neighbours, so testing 0 to 2 and 1 to 3 is enough to
    // leave out one odd corner at either end.
    std::sort(
        corners.begin(), corners.end(), [](const QColor& x, const QColor& y) { return luminance(x) < luminance(y); });
    // Three of four alike: the tray's colour (a gradient or a picture behind may differ a little).
    for (int first = 0; first <= 1; ++first) {
        const QColor& low = corners[size_t(first)];
        const QColor& high = corners[size_t(first + 2)];
        // Luminances 0.20 and 0.25 give 0.30 / 0.25 = 1.2 and pass; 0.20 and 0.30 give 1.4 and
        // fail.
        if (contrast(low, high) < 1.25) {
            const QColor& mid = corners[size_t(first + 1)];
            return QColor(mid.red(), mid.green(), mid.blue());
        }
    }
    return std::nullopt;
}

double TrayBackdrop::luminance(const QColor& color)
{
    const QColor c = color.toRgb();
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double TrayBackdrop::contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The result does not depend on argument order and runs from 1 to 21; the added 0.05 keeps
    // black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace ui
