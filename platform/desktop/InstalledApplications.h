#pragma once

#include "platform/desktop/DesktopEntry.h"
#include "platform/kernel/ApplicationCatalog.h"

#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class FileWatcher;

// The installed applications of a desktop-entry registry, indexed by id and by the programs
// their Exec and TryExec run (resolved on PATH, with links followed). Entries are read once and
// again after the registry's folders change (watched from the thread that creates this, whose
// event loop delivers) or after `reload`. Thread-safe; the files are read without the lock, so a
// caller never waits for another's read when an index is there.
class InstalledApplications final : public kernel::ApplicationCatalog {
public:
    // Default: every installed entry (XdgDesktopEntryRegistry).
    explicit InstalledApplications(std::shared_ptr<const DesktopEntryRegistry> entries = {});
    ~InstalledApplications() override;

    // Created on first use (on the main thread), never freed.
    static std::shared_ptr<InstalledApplications> shared();

    // `id` with or without ".desktop".
    std::optional<DesktopEntry> entry(const QString& id) const;
    // The entry whose Exec or TryExec runs `program`: one the menus show before a NoDisplay one,
    // and among those the first by id, whatever order the registry gives.
    std::optional<DesktopEntry> entryForProgram(const QString& program) const;
    // The programs an entry is matched by.
    QStringList programs(const QString& id) const;

    bool hasApplication(std::string_view appId) const override;
    std::string applicationForProgram(std::string_view program) const override;

    // Read the entries again at the next look.
    void reload();
    // How many times the entries were read.
    int loads() const;
    // The entries brought up to date first, then `loads`: a new value means they may have changed.
    int generation() const;

private:
    struct Index;
    std::shared_ptr<const Index> index() const;

    std::shared_ptr<const DesktopEntryRegistry> m_entries;
    mutable std::mutex m_mutex;
    mutable std::shared_ptr<const Index> m_index;
    mutable int m_loads = 0;
    mutable quint64 m_builds = 0; // reads begun
    mutable quint64 m_installed = 0; // the read m_index comes from
    mutable std::atomic<bool> m_stale{true};
    std::unique_ptr<FileWatcher> m_watcher;
};

} // namespace platform
