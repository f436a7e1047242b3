#pragma once

#include <QString>

#include "platform/ui/drawing/Image.h"

namespace controls {

// Opening applications by identifier and icons for paths.
class WorkspaceExtensions {
public:
    WorkspaceExtensions() = delete;

    // False when no installed application has the identifier; otherwise whether a launch was
    // started (its outcome is not awaited).
    static bool openAppWithBundleId(const QString& bundleIdentifier);
    // The icon of a path; a user's trash folder or public drop box gets the plain folder icon
    // from feature level 26 on.
    static ui::Image iconForFile(const QString& path);

    // The user's trash folder (platform::Paths::trash()) or its "files" folder.
    static bool isUserTrashFolder(const QString& path);
    // /Users/<name>/Public/Drop Box, any letter case.
    static bool isUserDropBoxFolder(const QString& path);
};

} // namespace controls
