#pragma once

#include <QString>
#include <QStringList>

namespace diskusage {

// Where the application inventory looks; tests point every entry at a fixture tree.
struct InventoryRoots {
    // dpkg's database folder and apt's auto-installed marks as dpkg-query and apt-mark are
    // told them; empty: their own.
    QString dpkgAdminDir;
    QString aptExtendedStates;
    QString desktopEntries = QStringLiteral("/usr/share/applications");
    QStringList flatpakInstallations; // each holds app/<id>/
    QString snaps = QStringLiteral("/var/lib/snapd/snaps");
    QString snapMounts = QStringLiteral("/snap");
    QStringList appImageFolders;

    // The system's folders, the user's Flatpak installation and AppImage folders below `home`.
    static InventoryRoots standard(const QString& home);
};

} // namespace diskusage
