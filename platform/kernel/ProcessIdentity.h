#pragma once

#include "platform/kernel/AppScope.h"
#include "platform/kernel/FlatpakInstance.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace platform::kernel {

// What never changes for one process (one pid and start time): the program it runs, its user,
// the cgroup a desktop started it in and its Flatpak sandbox. Read once, kept for the
// process's life.
struct ProcessIdentity {
    std::string executable; // target of /proc/<pid>/exe without " (deleted)"; empty when unreadable
    std::string argv0; // first word of /proc/<pid>/cmdline
    std::optional<uid_t> uid; // real uid (status "Uid"); none when unreadable
    std::string cgroup; // path of the unified (v2) or name=systemd hierarchy
    std::optional<AppScope> scope; // the app-*.scope / app-*.service unit of `cgroup`
    std::optional<FlatpakInstance> flatpak;

    static ProcessIdentity read(pid_t pid, const std::filesystem::path& root = "/");
};

} // namespace platform::kernel
