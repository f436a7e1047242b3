#pragma once

#include <QStringList>

namespace foundation {

// The folders the last disk scan could not read, as the disk engine reports them and the
// access settings show them (the engine sits above the settings, so they meet here). Main thread.
class ScanUnreadableFolders {
public:
    ScanUnreadableFolders() = delete;

    static QStringList last();
    static void set(QStringList folders);
};

} // namespace foundation
