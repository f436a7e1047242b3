#pragma once

#include <QString>

#include <optional>

namespace platform {
class UserDefaults;
}

namespace diskusage {

// Whether the application can read the disk, the home folder or another folder, with lasting
// folder references kept in the defaults store ("DISK_ACCESS_DATA" for "/", the folder's own
// path for any other). The disk counts as readable only once a reference to "/" was saved.
class DiskAccessRestoreManager {
public:
    static constexpr int kRead = 4;
    static constexpr int kWrite = 2;
    static constexpr const char* kDiskKey = "DISK_ACCESS_DATA";

    DiskAccessRestoreManager(platform::UserDefaults* store = nullptr, QString homeFolder = {});
    static DiskAccessRestoreManager& sharedManager();

    // Present and passing the system's access test for `mode` (with the effective ids).
    static bool isPathAccessible(const QString& path, int mode);
    static bool isURLAccessible(const std::optional<QString>& path, int mode);
    static bool isDiskURLAccessible(const std::optional<QString>& path) { return isURLAccessible(path, kRead); }
    static QString keyForPath(const QString& path);

    std::optional<QString> restoreAccessToPathIfNeeded(const QString& path) const;
    std::optional<QString> restoreAccessToDiskIfNeeded() const;

    bool isPathAccessible(const QString& path) const { return restoreAccessToPathIfNeeded(path).has_value(); }
    bool isDiskAccessible() const { return isPathAccessible(QStringLiteral("/")); }
    bool isApplicationsFolderAccessible() const { return isPathAccessible(getApplicationsFolderPath()); }
    bool isUserFolderAccessible() const { return isDiskAccessible() || isPathAccessible(getUserFolderPath()); }
    QString getApplicationsFolderPath() const { return QStringLiteral("/Applications"); }
    QString getUserFolderPath() const { return m_home; }

    bool saveAccessToPath(const QString& path);
    bool saveAccessToDisk() { return saveAccessToPath(QStringLiteral("/")); }
    bool saveAccessToApplicationsFolder() { return saveAccessToPath(getApplicationsFolderPath()); }
    bool saveAccessToUserFolder() { return saveAccessToPath(getUserFolderPath()); }

private:
    platform::UserDefaults* m_store;
    QString m_home;
};

} // namespace diskusage
