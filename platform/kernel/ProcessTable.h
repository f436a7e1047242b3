#pragma once

#include "platform/kernel/ProcessIdentity.h"
#include "platform/kernel/ProcessRecord.h"
#include "platform/kernel/Processes.h"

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
// refresh reads the stat file of every process, and the identity (executable, user, cgroup,
// Flatpak sandbox) only of processes it has not seen with the same pid and start time. A
// process is read again when its command name changed (it ran another program) and while it is
// less than a second old (a desktop moves a new process into its scope, a login drops to the
// user's uid, just after the start). The footprint (status) is read only for the processes a
// caller asks for. A kernel thread is read until it is a second old, then passed over while its
// /proc entry stays the same: it never runs a program of its own. One owner, one thread.
class ProcessTable {
public:
    explicit ProcessTable(std::filesystem::path root = "/");

    const std::filesystem::path& root() const { return m_root; }

    // Every process but kernel threads and zombies, in pid order, with its stat figures and its
    // uid; only those whose real uid is `uid` when one is given. The list stays valid until the
    // next refresh.
    const std::vector<ProcessEntry>& refresh(std::optional<uid_t> uid = std::nullopt);
    // Reads the Rss figures of the listed process at `index` (its status file) into its record;
    // false when it is gone. While the resident total of its stat line stays the same, the
    // figures read last time are taken again (status costs several times what stat costs).
    bool readFootprint(size_t index);
    // One process with its stat figures, read now; none when it is gone.
    std::optional<ProcessEntry> read(pid_t pid);

    // How many identities and stat files were read from /proc so far.
    size_t identityReads() const { return m_identityReads; }
    size_t statReads() const { return m_statReads; }

private:
    std::shared_ptr<const ProcessIdentity> identityOf(const ProcessRecord& record, std::optional<double> uptime);

    struct Known {
        uint64_t startTime = 0;
        std::string name;
        std::shared_ptr<const ProcessIdentity> identity;
        uint64_t generation = 0;
        bool settled = false; // read when the process was old enough
        // The Rss figures of the last status read, and stat's resident total then.
        std::optional<uint64_t> footprintResidentPages;
        uint64_t vmRssBytes = 0, rssAnonBytes = 0, rssShmemBytes = 0;
        bool hasRssBreakdown = false;
    };
    struct KernelThread {
        uint64_t inode = 0; // of its /proc entry
        uint64_t generation = 0;
    };
    std::filesystem::path m_root;
    std::unique_ptr<ProcDirectory> m_proc; // open from one refresh to the next
    std::unordered_map<pid_t, Known> m_known;
    std::unordered_map<pid_t, KernelThread> m_kernelThreads; // settled ones, passed over
    std::vector<ProcEntry> m_listing;
    std::vector<ProcessEntry> m_entries;
    uint64_t m_generation = 0;
    size_t m_identityReads = 0;
    size_t m_statReads = 0;
};

} // namespace platform::kernel
