#pragma once

#include "platform/kernel/ProcessIdentity.h"
#include "platform/kernel/ProcessRecord.h"
#include "platform/kernel/Processes.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform::kernel {

struct ProcessEntry {
    ProcessRecord record;
    std::shared_ptr<const ProcessIdentity> identity; // never null
};

// The processes of /proc with what never changes for each of them kept between refreshes. A
// process is read whole (stat, and its identity: executable, user, cgroup, Flatpak sandbox) when
// it is new to the table (a new /proc entry: a new pid or a reused one, told apart by start
// time), while it is less than a second old (a desktop moves a new process into its scope, a
// login drops to the user's uid, just after the start), and when its command name changed (it
// ran another program). With Figures::Memory a known, settled process costs only its statm each
// refresh: stat is read again when statm says another program runs (a new memory map), the
// process became a zombie, or its parent is gone (it was handed to another parent). The
// footprint (status) is read only for the processes a caller asks for. A kernel thread is read
// until it is a second old, then passed over while its /proc entry stays the same: it never
// runs a program of its own. One owner, one thread.
class ProcessTable {
public:
    explicit ProcessTable(std::filesystem::path root = "/");

    // What a refresh must give fresh for every process. Memory: the resident size (statm) only;
    // the other stat figures are those of the process's last stat read, so its processor
    // times may be old. All: stat of every process.
    enum class Figures { All, Memory };

    const std::filesystem::path& root() const { return m_root; }

    // Every process but kernel threads and zombies, in pid order, with its stat figures and its
    // uid; only those whose real uid is `uid` when one is given. The list stays valid until the
    // next refresh.
    const std::vector<ProcessEntry>& refresh(std::optional<uid_t> uid = std::nullopt, Figures figures = Figures::All);
    // Reads the Rss figures of the listed process at `index` (its status file) into its record;
    // false when it is gone. While the resident total of its stat line stays the same, the
    // figures read last time are taken again (status costs several times what stat costs).
    bool readFootprint(size_t index);
    // One process with its stat figures, read now; none when it is gone.
    std::optional<ProcessEntry> read(pid_t pid);

    // How many identities, stat and statm files were read from /proc so far.
    size_t identityReads() const { return m_identityReads; }
    size_t statReads() const { return m_statReads; }
    size_t statmReads() const { return m_statmReads; }

private:
    std::shared_ptr<const ProcessIdentity> identityOf(const ProcessRecord& record, std::optional<double> uptime);
    // The kept record of a known, settled process under the same entry whose statm shows the
    // same program; none when it must be read whole.
    std::optional<ProcessRecord> keptRecord(const ProcEntry& entry);
    // Whether the parent a kept record names is still the process it was.
    bool parentStays(const ProcessRecord& record) const;
    // Reads stat (and statm for Figures::Memory) and keeps the record; none for a process that
    // is gone, a zombie, a kernel thread or another user's process.
    std::optional<ProcessEntry> readWhole(const ProcEntry& entry, Figures figures, std::optional<uid_t> uid,
        const std::function<std::optional<double>()>& uptime);

    struct Known {
        uint64_t startTime = 0;
        std::string name;
        std::shared_ptr<const ProcessIdentity> identity;
        uint64_t generation = 0;
        bool settled = false; // read when the process was old enough
        uint64_t inode = 0; // of its /proc entry at the last stat read
        std::optional<ProcessRecord> record; // as that stat read gave it
        std::optional<ProcessStatm> statm; // read with it
        bool parentListed = false; // its parent had an entry then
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
    std::unique_ptr<ProcDirectory> m_proc; // kept open from one refresh to the next
    std::unordered_map<pid_t, Known> m_known;
    std::unordered_map<pid_t, KernelThread> m_kernelThreads; // settled ones, passed over
    std::vector<ProcEntry> m_listing;
    std::vector<ProcessEntry> m_entries;
    uint64_t m_generation = 0;
    size_t m_identityReads = 0;
    size_t m_statReads = 0;
    size_t m_statmReads = 0;
};

} // namespace platform::kernel
