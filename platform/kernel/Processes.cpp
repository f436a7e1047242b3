#include "platform/kernel/Processes.h"

#include "platform/kernel/ProcFiles.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <limits.h>

namespace platform::kernel {

namespace {

// "<root>/proc/<pid>/" in a fixed buffer: every refresh opens two files per process, so the
// path is not built through std::filesystem each time.
class ProcPath {
public:
    ProcPath(const std::filesystem::path& root, pid_t pid)
    {
        const std::string& r = root.native();
        const size_t keep = r == "/" ? 0 : (r.size() > 0 && r.back() == '/' ? r.size() - 1 : r.size());
        const int n = std::snprintf(m_path, sizeof m_path, "%.*s/proc/%d/", static_cast<int>(keep), r.c_str(), pid);
        m_dirLength = n > 0 && static_cast<size_t>(n) < sizeof m_path ? static_cast<size_t>(n) : 0;
    }
    const char* file(const char* name)
    {
        if (m_dirLength == 0)
            return "";
        std::snprintf(m_path + m_dirLength, sizeof m_path - m_dirLength, "%s", name);
        return m_path;
    }

private:
    char m_path[PATH_MAX];
    size_t m_dirLength = 0;
};

} // namespace

std::optional<ProcessRecord> readProcess(
    pid_t pid, const std::filesystem::path& root, const ProcessReadOptions& options)
{
    ProcPath path(root, pid);
    char buffer[8192];
    auto stat = readIntoBuffer(path.file("stat"), buffer, sizeof buffer);
    if (!stat)
        return std::nullopt;
    ProcessRecord r;
    if (!r.parseStat(*stat) || r.pid != pid)
        return std::nullopt;
    if (!options.includeKernelThreads && r.isKernelThread())
        return std::nullopt;
    if (!options.includeZombies && r.isZombie())
        return std::nullopt;
    if (options.readStatus) {
        auto status = readIntoBuffer(path.file("status"), buffer, sizeof buffer);
        if (!status)
            return std::nullopt; // gone between the two reads
        r.parseStatus(*status);
    }
    return r;
}

std::vector<pid_t> processIds(const std::filesystem::path& root)
{
    std::vector<pid_t> pids;
    DIR* dir = ::opendir(underRoot(root, "/proc").c_str());
    if (!dir)
        return {};
    while (dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        auto v = parseUnsigned(entry->d_name);
        if (v && *v > 0 && *v <= static_cast<uint64_t>(INT_MAX))
            pids.push_back(static_cast<pid_t>(*v));
    }
    ::closedir(dir);
    std::sort(pids.begin(), pids.end());
    return pids;
}

std::vector<ProcessRecord> processes(const std::filesystem::path& root, const ProcessReadOptions& options)
{
    const std::vector<pid_t> pids = processIds(root);
    std::vector<ProcessRecord> out;
    out.reserve(pids.size());
    for (pid_t pid : pids) {
        if (auto r = readProcess(pid, root, options))
            out.push_back(std::move(*r));
    }
    return out;
}

} // namespace platform::kernel
