#pragma once

#include "platform/kernel/ApplicationCatalog.h"
#include "platform/kernel/ProcessTable.h"

#include <string>
#include <vector>

namespace platform::kernel {

// Which application each process belongs to. A process is marked by, in this order:
//   1. its own systemd unit (app-<id>-….scope / .service) when <id> is installed;
//   2. its own Flatpak instance (installed or not);
//   3. its own executable (or argv[0]) when an installed application runs that program.
// A process without a mark belongs where its parent does, except that a process inside an
// application unit of an unknown id never joins a group outside that unit. Own marks win
// over anything an ancestor has, so a shell or terminal never takes in other applications'
// processes, and every process that runs an application's own program (browser tabs, Electron
// helpers) is in that application's one group. Linear in the number of processes.
struct ProcessGrouping {
    enum class Kind { Scope, Flatpak, Executable };
    struct Group {
        Kind kind = Kind::Executable;
        std::string key; // the unit, the Flatpak instance, or the application id
        std::string appId;
        bool installed = false; // the catalog has appId (an unexported Flatpak may not)
        size_t main = 0; // the oldest process that carries the mark itself
        std::vector<size_t> members; // indexes of every process of the group, main included
    };

    std::vector<Group> groups;
    std::vector<int> groupOf; // per process: index into groups, -1 for none

    const Group* groupFor(size_t process) const
    {
        return process < groupOf.size() && groupOf[process] >= 0 ? &groups[static_cast<size_t>(groupOf[process])]
                                                                 : nullptr;
    }

    // Groups `processes` (any order; parents are found by pid among them).
    static ProcessGrouping of(const std::vector<ProcessEntry>& processes, const ApplicationCatalog& catalog);
};

} // namespace platform::kernel
