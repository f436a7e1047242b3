#pragma once

#include <QString>
#include <QUrl>

namespace controls {

// Whether the application may read the user's protected files, and where the user mends it.
// Linux has no such grant: the answer is AccessProbe's (the folders the disk-usage searchers read
// can be listed), the same one SecurityAndPrivacyAccessManager gives.
class ZTFullDiskAccessManager {
public:
    ZTFullDiskAccessManager() = delete;

    static bool fullAccessGranted();
    // A file URL the workspace opens (see AccessProbe::settingsUrl).
    static QUrl fullDiskAccessUrl();
};

} // namespace controls
