/*
 * Lists and reads processes through one open descriptor on /proc, with file paths relative to it.
 * A process can end between the listing and a read, or between two reads, so a failed read is an
 * ordinary result and yields none. If the directory could not be opened, lists come out empty and
 * reads yield none. The free functions at the end open the directory anew for each call.
 */
#include "platform/kernel/Processes.h"

#include "platform/kernel/ProcFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

namespace platform::kernel {

// The procfs test uses the descriptor, so m_fd must be declared before m_procfs: members are
// initialised in declaration order.
ProcDirectory::ProcDirectory(const std::filesystem::path& root)
    : m_fd(::open(underRoot(root, "/proc").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), m_procfs(isOnProcfs(m_fd))
{
}

ProcDirectory::~ProcDirectory()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::vector<pid_t> ProcDirectory::pids() const
{
    std::vector<ProcEntry> entries;
    listEntries(entries);
    std::vector<pid_t> pids;
    pids.reserve(entries.size());
    for (const ProcEntry& e : entries)
        pids.push_back(e.pid);
    return pids;
}

void ProcDirectory::listEntries(std::vector<ProcEntry>& out) const
{
    out.clear();
    // closedir closes the descriptor it was given, so it gets a duplicate and m_fd stays open. The
    // duplicate shares its read position with m_fd, hence the rewind below; without it a second
    // listing would start where the first one stopped.
    const int fd = m_fd >= 0 ? ::dup(m_fd) : -1;
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        // A failed fdopendir does not take over the descriptor, so it is closed here.
        if (fd >= 0)
            ::close(fd);
        return;
    }
    ::rewinddir(dir);
    while (dirent* entry = ::readdir(dir)) {
        // Skips entries that are not processes, such as "self" and "meminfo".
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        auto v = parseUnsigned(entry->d_name);
        if (v && *v > 0 && *v <= static_cast<uint64_t>(INT_MAX))
            out.push_back({static_cast<pid_t>(*v), static_cast<uint64_t>(entry->d_ino)});
    }
    ::closedir(dir);
    // ProcessTable looks up parents in this list by binary search, which needs pid order.
    std::sort(out.begin(), out.end(), [](const ProcEntry& a, const ProcEntry& b) { return a.pid < b.pid; });
}

std::optional<ProcessRecord> ProcDirectory::read(pid_t pid, const ProcessReadOptions& options) const
{
    if (m_fd < 0 || pid <= 0)
        return std::nullopt;
    char path[32];
    char buffer[8192];
    std::snprintf(path, sizeof path, "%d/stat", pid);
    auto stat = readIntoBuffer(m_fd, path, buffer, sizeof buffer, m_procfs);
    if (!stat)
        return std::nullopt;
    ProcessRecord r;
    if (!r.parseStat(*stat) || r.pid != pid)
        return std::nullopt;
    // Both filters need only stat, so a process they turn away costs no read of status.
    if (!options.includeKernelThreads && r.isKernelThread())
        return std::nullopt;
    if (!options.includeZombies && r.isZombie())
        return std::nullopt;
    if (options.readStatus && !readStatus(r))
        return std::nullopt; // gone between the two reads
    return r;
}

// Overwrites uid along with the Rss figures; a caller that wants to keep its own uid must save it
// first, as ProcessTable::readFootprint does. On failure the record is untouched.
bool ProcDirectory::readStatus(ProcessRecord& record) const
{
    if (m_fd < 0)
        return false;
    char path[32];
    char buffer[8192];
    std::snprintf(path, sizeof path, "%d/status", record.pid);
    auto status = readIntoBuffer(m_fd, path, buffer, sizeof buffer, m_procfs);
    if (!status)
        return false;
    record.parseStatus(*status);
    return true;
}

bool ProcessStatm::parse(std::string_view line)
{
    // The fifth column is read but not kept: "2500 600 400 10 0 900 0" gives size 2500, resident
    // 600, shared 400, text 10 and data 900.
    uint64_t figures[6] = {};
    size_t count = 0;
    forEachPiece(line, ' ', [&](std::string_view piece) {
        while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r'))
            piece.remove_suffix(1);
        auto v = parseUnsigned(piece);
        if (!v)
            return false;
        figures[count++] = *v;
        // Stopping after the sixth figure keeps count within the array.
        return count < 6;
    });
    // Members are set only after this check, so a short or malformed line changes nothing.
    if (count < 6)
        return false;
    size = figures[0];
    resident = figures[1];
    shared = figures[2];
    text = figures[3];
    data = figures[5];
    return true;
}

std::optional<ProcessStatm> ProcDirectory::readStatm(pid_t pid) const
{
    if (m_fd < 0 || pid <= 0)
        return std::nullopt;
    char path[32];
    char buffer[256];
    std::snprintf(path, sizeof path, "%d/statm", pid);
    auto text = readIntoBuffer(m_fd, path, buffer, sizeof buffer, m_procfs);
    ProcessStatm statm;
    if (!text || !statm.parse(*text))
        return std::nullopt;
    return statm;
}

std::optional<double> ProcDirectory::uptime() const
{
    char buffer[128];
    auto text = m_fd >= 0 ? readIntoBuffer(m_fd, "uptime", buffer, sizeof buffer - 1, m_procfs) : std::nullopt;
    if (!text)
        return std::nullopt;
    // "12345.67 23456.78\n": the first figure.
    std::string_view first = *text;
    first = first.substr(0, first.find_first_of(" \n"));
    return parseDecimal(first);
}

std::optional<ProcessRecord> readProcess(
    pid_t pid, const std::filesystem::path& root, const ProcessReadOptions& options)
{
    return ProcDirectory(root).read(pid, options);
}

std::vector<pid_t> processIds(const std::filesystem::path& root)
{
    return ProcDirectory(root).pids();
}

std::vector<ProcessRecord> processes(const std::filesystem::path& root, const ProcessReadOptions& options)
{
    const ProcDirectory proc(root);
    const std::vector<pid_t> pids = proc.pids();
    std::vector<ProcessRecord> out;
    out.reserve(pids.size());
    for (pid_t pid : pids) {
        // Processes that have ended or that the options exclude are left out, so the result can be
        // shorter than the pid list but keeps its order.
        if (auto r = proc.read(pid, options))
            out.push_back(std::move(*r));
    }
    return out;
}

} // namespace platform::kernel
