#pragma once

#include <QPoint>
#include <QtGlobal>

#include <optional>

namespace ui {

// The screen position a status-notifier host hands over with a click on the item
// ("Activate(x, y)", "SecondaryActivate(x, y)", "ContextMenu(x, y)"). Qt's tray delivers the click
// without it, so the calls are watched on their way in, before Qt answers them.
class StatusNotifierActivation {
public:
    // Starts watching; once per process, from the main thread.
    static void install();
    // How many activations with a position came in so far.
    static quint64 count();
    // The position of the last one in Qt's global coordinates; none when the host sent (0, 0),
    // which hosts without a position send.
    static std::optional<QPoint> lastPoint();
    // As if a host had called with this position in the screen's pixels (tests).
    static void record(int x, int y);
};

} // namespace ui
