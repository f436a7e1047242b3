#include "platform/ui/app/DisplayServer.h"

#include <xcb/xcb.h>

namespace ui {

bool DisplayServer::canConnect(const QByteArray& display)
{
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool connected = connection && xcb_connection_has_error(connection) == 0;
    if (connection)
        xcb_disconnect(connection);
    return connected;
}

} // namespace ui
