#pragma once

#include <QByteArray>

#include <cstdint>

struct xcb_connection_t;

namespace ui {

// The X server a DISPLAY names, and the small questions several parts of the layer ask it.
class DisplayServer {
public:
    DisplayServer() = delete;

    // Whether a connection to the X server named by display (":0", "host:1.0") opens. Asked
    // before Qt's X11 plugin is loaded: that plugin aborts the process when it cannot connect.
    static bool canConnect(const QByteArray& display);
    // The screen number a display names (":0.1" → 1); 0 when it names none.
    static int screenNumber(const QByteArray& display);
    // The atom of name; with onlyIfExists, 0 (XCB_ATOM_NONE) for a name nobody interned yet.
    static std::uint32_t atom(xcb_connection_t* connection, const QByteArray& name, bool onlyIfExists);
};

} // namespace ui
