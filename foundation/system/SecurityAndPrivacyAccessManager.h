#pragma once

#include "foundation/system/SecuryAndPrivacyPermissionType.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// Whether the application may read the user's private files (Full Disk Access) and send events to
// the file manager (Automation). Linux has no such permissions: Full Disk Access answers from a
// readability probe of the user's real home folder (granted when it lists and is not empty, so a
// sandboxed build that cannot see the home folder answers no); Automation is always granted.
class SecurityAndPrivacyAccessManager {
public:
    SecurityAndPrivacyAccessManager() = delete;

    static bool hasAccess(SecuryAndPrivacyPermissionType type);
    static QUrl settingsURL(SecuryAndPrivacyPermissionType type);

    // The probe folder: the home folder of the password database entry, else "/home/<user>".
    static QString probeFolder();
    // Granted when `folder` lists with at least one entry.
    static bool probe(const QString& folder);
    // Tests point the probe elsewhere; empty restores the real one.
    static void setProbeFolderForTesting(const QString& folder);
};
