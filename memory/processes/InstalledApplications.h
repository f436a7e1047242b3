#pragma once

#include "memory/processes/ApplicationRegistry.h"

#include <QHash>

#include <memory>
#include <mutex>

namespace platform {
class DesktopEntryRegistry;
}

// The installed applications as the workspace's desktop-entry registry lists them, indexed by
// id and by the programs their Exec and TryExec run. Read once, again after `reload`.
// Thread-safe.
class InstalledApplications final : public ApplicationRegistry {
public:
    // Default: every installed entry (GIO).
    explicit InstalledApplications(std::shared_ptr<const platform::DesktopEntryRegistry> entries = {});
    ~InstalledApplications() override;

    std::optional<DesktopApplication> applicationForDesktopId(const QString& id) override;
    std::optional<DesktopApplication> applicationForExecutable(const QString& executable) override;
    void reload() override;

private:
    void loadLocked();

    std::shared_ptr<const platform::DesktopEntryRegistry> m_entries;
    std::mutex m_mutex;
    bool m_loaded = false;
    QHash<QString, DesktopApplication> m_byId;
    QHash<QString, QString> m_idByExecutable; // full path -> id
    QHash<QString, QString> m_idByProgramName; // file name -> id (first wins)
};
