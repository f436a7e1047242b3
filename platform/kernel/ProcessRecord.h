#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform::kernel {

// One process as /proc shows it. (pid, startTime) names a process for good: a reused pid has
// another start time.
struct ProcessRecord {
    pid_t pid = 0;
    pid_t ppid = 0;
    std::string name; // comm: at most 15 bytes, may hold spaces and ')'
    char state = '?'; // 'R', 'S', 'Z', ...
    uint64_t flags = 0;
    uint64_t startTime = 0; // clock ticks after boot
    uint64_t userTicks = 0;
    uint64_t systemTicks = 0;
    uint64_t residentPages = 0; // stat's rss: all resident pages, read with every stat
    uid_t uid = 0;
    uint64_t vmRssBytes = 0;
    uint64_t rssAnonBytes = 0;
    uint64_t rssShmemBytes = 0;
    bool hasRssBreakdown = false; // status had RssAnon (kernels since 4.5)

    bool isKernelThread() const { return (flags & 0x00200000u) != 0; } // PF_KTHREAD
    bool isZombie() const { return state == 'Z' || state == 'X'; }
    // Memory the process itself holds: anonymous plus shared-memory pages it maps.
    uint64_t footprintBytes() const { return hasRssBreakdown ? rssAnonBytes + rssShmemBytes : vmRssBytes; }

    // Fills the fields of /proc/<pid>/stat. The name runs to the LAST ')'. False when the line is
    // truncated or malformed.
    bool parseStat(std::string_view line);
    // Fills uid and the Rss lines of /proc/<pid>/status.
    void parseStatus(std::string_view text);
    // Picks the path of the unified hierarchy ("0::/...") or, failing that, name=systemd.
    static std::string cgroupPath(std::string_view cgroupText);
};

} // namespace platform::kernel
