#pragma once

#include <QString>
#include <QUrl>

// Whether the application may read the user's protected files, and the address of the matching
// privacy settings. Linux has no such grant: the answer is a readability probe of the home folder
// the process reports (granted when it lists and is not empty).
class ZTFullDiskAccessManager {
public:
    ZTFullDiskAccessManager() = delete;

    static bool fullAccessGranted();
    static QUrl fullDiskAccessUrl();

    // The probed folder, worked out once on first use.
    static QString protectedFolder();
    // Tests probe another folder; empty restores the real one.
    static void setProtectedFolderForTesting(const QString& folder);
};
