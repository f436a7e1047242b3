#pragma once

#include "platform/kernel/ProcessRecord.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::kernel {

struct ProcessReadOptions {
    bool includeKernelThreads = false;
    bool includeZombies = false;
    bool readStatus = true; // uid and Rss figures
};

// One numeric entry of /proc: the pid and the entry's inode number. On procfs a process gets a
// new inode when it starts, so another process under a reused pid has another number.
struct ProcEntry {
    pid_t pid = 0;
    uint64_t inode = 0;
};

// The page counts of /proc/<pid>/statm. The kernel makes them from the process's memory counters
// alone, far more cheaply than stat; all are 0 for a zombie and a kernel thread (no memory of
// their own). A new program (exec) brings a new memory map, so size, text and data change then.
struct ProcessStatm {
    uint64_t size = 0;
    uint64_t resident = 0;
    uint64_t shared = 0;
    uint64_t text = 0;
    uint64_t data = 0;

    // "size resident shared text lib data dt"; false when a figure is missing or malformed.
    bool parse(std::string_view line);
    // The figures that say which program's memory this is (not how much of it is resident).
    bool sameLayout(const ProcessStatm& other) const
    {
        return size == other.size && text == other.text && data == other.data;
    }
};

// /proc below a root, open for one pass over its processes: files are opened relative to it.
class ProcDirectory {
public:
    explicit ProcDirectory(const std::filesystem::path& root = "/");
    ~ProcDirectory();
    ProcDirectory(const ProcDirectory&) = delete;
    ProcDirectory& operator=(const ProcDirectory&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // The numeric entries, sorted.
    std::vector<pid_t> pids() const;
    // The numeric entries with their inode numbers, sorted by pid, into `out` (its storage is
    // kept from one pass to the next).
    void listEntries(std::vector<ProcEntry>& out) const;
    std::optional<ProcessRecord> read(pid_t pid, const ProcessReadOptions& options = {}) const;
    // Its statm figures; none when it is gone.
    std::optional<ProcessStatm> readStatm(pid_t pid) const;
    // Fills uid and the Rss figures of `record` from its status file; false when it is gone.
    bool readStatus(ProcessRecord& record) const;
    // Seconds since boot (/proc/uptime).
    std::optional<double> uptime() const;

private:
    int m_fd = -1;
    bool m_procfs = false; // the real procfs: its files need no type check
};

// One process from its stat (and status) file; none when it is gone or its stat line is
// unreadable. What never changes for a process is in ProcessIdentity.
std::optional<ProcessRecord> readProcess(
    pid_t pid, const std::filesystem::path& root = "/", const ProcessReadOptions& options = {});

// Every process of the numeric entries of /proc, in pid order. Processes that vanish while
// they are read are left out.
std::vector<ProcessRecord> processes(const std::filesystem::path& root = "/", const ProcessReadOptions& options = {});

// The numeric entries of /proc, sorted.
std::vector<pid_t> processIds(const std::filesystem::path& root = "/");

} // namespace platform::kernel
