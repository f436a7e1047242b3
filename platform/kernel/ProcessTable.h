#pragma once

#include "platform/kernel/ProcessIdentity.h"
#include "platform/kernel/ProcessRecord.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform::kernel {

struct ProcessEntry {
    ProcessRecord record;
    std::shared_ptr<const ProcessIdentity> identity; // never null
};

// The processes of /proc with what never changes for each of them kept between refreshes: a
// refresh reads stat and status of every process, and the identity (executable, cgroup,
// Flatpak sandbox) only of processes it has not seen with the same pid and start time. A
// process is read again when its command name changed (it ran another program) and while it is
// less than a second old (a desktop moves a new process into its scope just after the start).
// One owner, one thread.
class ProcessTable {
public:
    explicit ProcessTable(std::filesystem::path root = "/");

    const std::filesystem::path& root() const { return m_root; }

    // Every process but kernel threads and zombies, in pid order; only those whose real uid is
    // `uid` when one is given. The list stays valid until the next refresh.
    const std::vector<ProcessEntry>& refresh(std::optional<uid_t> uid = std::nullopt);
    // One process, read now; none when it is gone.
    std::optional<ProcessEntry> read(pid_t pid);

    // How many identities were read from /proc so far.
    size_t identityReads() const { return m_identityReads; }

private:
    std::shared_ptr<const ProcessIdentity> identityOf(const ProcessRecord& record, std::optional<double> uptime);

    struct Known {
        uint64_t startTime = 0;
        std::string name;
        std::shared_ptr<const ProcessIdentity> identity;
        uint64_t generation = 0;
        bool settled = false; // read when the process was old enough
    };
    std::filesystem::path m_root;
    std::unordered_map<pid_t, Known> m_known;
    std::vector<ProcessEntry> m_entries;
    uint64_t m_generation = 0;
    size_t m_identityReads = 0;
};

} // namespace platform::kernel
