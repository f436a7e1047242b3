#include "platform/kernel/Processes.h"

#include "platform/kernel/ProcFiles.h"

#include <algorithm>
#include <dirent.h>
#include <limits.h>
#include <unistd.h>

namespace platform::kernel {

std::optional<ProcessRecord> readProcess(
    pid_t pid, const std::filesystem::path& root, const ProcessReadOptions& options)
{
    std::filesystem::path dir = underRoot(root, "/proc/" + std::to_string(pid));
    auto stat = readSmallFile(dir / "stat", 4096);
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
        auto status = readSmallFile(dir / "status", 16384);
        if (!status)
            return std::nullopt; // gone between the two reads
        r.parseStatus(*status);
    }
    if (options.readCgroup) {
        if (auto cg = readSmallFile(dir / "cgroup", 16384))
            r.cgroup = ProcessRecord::cgroupPath(*cg);
    }
    if (options.readExecutable) {
        char target[PATH_MAX];
        ssize_t n = ::readlink((dir / "exe").c_str(), target, sizeof target - 1);
        if (n > 0) {
            r.executable.assign(target, static_cast<size_t>(n));
            const std::string deleted = " (deleted)";
            if (r.executable.size() > deleted.size()
                && r.executable.compare(r.executable.size() - deleted.size(), deleted.size(), deleted) == 0)
                r.executable.resize(r.executable.size() - deleted.size());
        } else if (auto cmdline = readSmallFile(dir / "cmdline", 4096)) {
            r.executable = cmdline->substr(0, cmdline->find('\0'));
        }
    }
    return r;
}

std::vector<ProcessRecord> processes(const std::filesystem::path& root, const ProcessReadOptions& options)
{
    std::vector<pid_t> pids;
    DIR* dir = ::opendir(underRoot(root, "/proc").c_str());
    if (!dir)
        return {};
    while (dirent* entry = ::readdir(dir)) {
        auto v = parseUnsigned(entry->d_name);
        if (v && *v > 0 && *v <= static_cast<uint64_t>(INT_MAX))
            pids.push_back(static_cast<pid_t>(*v));
    }
    ::closedir(dir);
    std::sort(pids.begin(), pids.end());
    std::vector<ProcessRecord> out;
    out.reserve(pids.size());
    for (pid_t pid : pids) {
        if (auto r = readProcess(pid, root, options))
            out.push_back(std::move(*r));
    }
    return out;
}

} // namespace platform::kernel
