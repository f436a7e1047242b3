#pragma once

#include <QString>

// Clears two folders that an earlier version wrongly made inside the container of the maker's
// uninstaller. They are not ours, so they are moved to the Trash, never deleted; nothing is
// shown to the user.
class TarnwickMistakenFoldersRemover {
public:
    TarnwickMistakenFoldersRemover() = delete;

    // `home` empty = the account's home folder.
    static void remove(const QString& home = {});
    // Returns whether an item was moved to the Trash.
    static bool removeContainerWithAppName(
        const QString& appName, const QString& bundleIdentifier, const QString& home = {});
    static QString containerPath(const QString& appName, const QString& bundleIdentifier, const QString& home = {});
};
