#pragma once

#include <QString>

#include <functional>

// Clears two folders that an earlier version wrongly made inside the container of the maker's
// uninstaller. They are not ours, so they are moved to the Trash, never deleted; nothing is
// shown to the user.
class TarnwickMistakenFoldersRemover {
public:
    TarnwickMistakenFoldersRemover() = delete;

    // Whether the process may act on a path in a mode (2 = write): the disk section's access
    // test, which the shell hands in (it lives in a higher module).
    using AccessTest = std::function<bool(const QString& path, int mode)>;
    static constexpr int kWriteMode = 2;

    // `home` empty = the account's home folder.
    static void remove(const AccessTest& isPathAccessible, const QString& home = {});
    // Returns whether an item was moved to the Trash. A folder whose container may not be
    // written is left alone.
    static bool removeContainerWithAppName(const QString& appName, const QString& bundleIdentifier,
        const AccessTest& isPathAccessible, const QString& home = {});
    static QString containerPath(const QString& appName, const QString& bundleIdentifier, const QString& home = {});
};
