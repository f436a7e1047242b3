/*
 * Builds a process's identity from separate reads under /proc. Each read may fail on its own and
 * then leaves its field empty, so a process that ends halfway yields a partial identity and not an
 * error.
 */
#include "platform/kernel/ProcessIdentity.h"

#include "platform/kernel/ProcFiles.h"
#include "platform/kernel/ProcessRecord.h"

#include <limits.h>
#include <unistd.h>

namespace platform::kernel {

ProcessIdentity ProcessIdentity::read(pid_t pid, const std::filesystem::path& root)
{
    ProcessIdentity id;
    const std::filesystem::path dir = underRoot(root, "/proc/" + std::to_string(pid));
    char target[PATH_MAX];
    // readlink adds no terminating NUL, so the length it returns sets the end of the string.
    const ssize_t n = ::readlink((dir / "exe").c_str(), target, sizeof target - 1);
    if (n > 0) {
        id.executable.assign(target, static_cast<size_t>(n));
        // A replaced binary reads "/usr/bin/x (deleted)".
        const std::string_view deleted = " (deleted)";
        // Both parts of the example are 10 characters long, so 20 are cut to 10.
        if (id.executable.size() > deleted.size()
            && std::string_view(id.executable).substr(id.executable.size() - deleted.size()) == deleted)
            id.executable.resize(id.executable.size() - deleted.size());
    }
    if (auto status = readSmallFile(dir / "status", 16384)) {
        ProcessRecord r;
        // parseStatus leaves uid alone when there is no Uid line, and the default 0 would then
        // pass for root.
        r.uid = static_cast<uid_t>(-1);
        r.parseStatus(*status);
        if (r.uid != static_cast<uid_t>(-1))
            id.uid = r.uid;
    }
    if (auto cmdline = readSmallFile(dir / "cmdline", 4096))
        id.argv0 = cmdline->substr(0, cmdline->find('\0'));
    if (auto cg = readSmallFile(dir / "cgroup", 16384)) {
        id.cgroup = ProcessRecord::cgroupPath(*cg);
        id.scope = AppScope::fromCgroupPath(id.cgroup);
    }
    id.flatpak = readFlatpakInstance(pid, root);
    return id;
}

} // namespace platform::kernel
