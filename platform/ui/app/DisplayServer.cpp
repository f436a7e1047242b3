/*
 * Small stateless X11 helpers that open a trial connection, parse a display name and look up an
 * atom.
 */
#include "platform/ui/app/DisplayServer.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace ui {

bool DisplayServer::canConnect(const QByteArray& display)
{
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    // xcb_connect reports failure through a connection in an error state, which must be
    // disconnected too.
    const bool connected = connection && xcb_connection_has_error(connection) == 0;
    if (connection)
        xcb_disconnect(connection);
    return connected;
}

int DisplayServer::screenNumber(const QByteArray& display)
{
    const qsizetype colon = display.lastIndexOf(':');
    // The search starts at the colon so that dots in the host name are passed over: "my.host:0.2"
    // gives 2, "my.host:0" gives 0.
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    if (dot < 0)
        return 0;
    bool ok = false;
    const int screen = display.mid(dot + 1).toInt(&ok);
    return ok && screen >= 0 ? screen : 0;
}

std::uint32_t DisplayServer::atom(xcb_connection_t* connection, const QByteArray& name, bool onlyIfExists)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, onlyIfExists ? 1 : 0, uint16_t(name.size()), name.constData()), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t a = reply->atom;
    std::free(reply);
    return a;
}

} // namespace ui
