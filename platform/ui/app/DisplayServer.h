#pragma once

#include <QByteArray>

namespace ui {

// The X server a DISPLAY names, asked before Qt's X11 plugin is loaded: that plugin aborts the
// process (a core dump) when it cannot connect.
class DisplayServer {
public:
    DisplayServer() = delete;

    // Whether a connection to the X server named by display (":0", "host:1.0") opens.
    static bool canConnect(const QByteArray& display);
};

} // namespace ui
