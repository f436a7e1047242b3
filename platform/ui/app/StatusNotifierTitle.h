#pragma once

#include <QString>

namespace ui {

// The name a status-notifier host shows for the item (its "Title" and "Id"). Qt answers both with
// the application name, which carries the bundle identifier because desktops match windows to the
// desktop entry by it; while Qt answers a host's read of the item's properties, the application
// name is the one given here, and it is put back at once.
class StatusNotifierTitle {
public:
    // Once per process, from the main thread; a later call changes the title.
    static void install(const QString& title);
    static QString title();
};

} // namespace ui
