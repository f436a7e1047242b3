/*
 * Sorts a process list into application groups in three passes. The first gives a group to
 * processes that carry a mark of their own, the second hands groups down from parent to child, and
 * the third fills the member lists. Processes are named by their index in the input vector, so the
 * result only makes sense beside that vector in the same order.
 */
#include "platform/kernel/ProcessGrouping.h"

#include <unordered_map>

namespace platform::kernel {

namespace {

struct Mark {
    ProcessGrouping::Kind kind;
    std::string key;
    std::string appId;
    bool installed;
};

// A scope whose id the catalog lacks does not end the search: the process can still be marked by
// its Flatpak instance or its program.
std::optional<Mark> ownMark(const ProcessIdentity& id, const ApplicationCatalog& catalog)
{
    if (id.scope && catalog.hasApplication(id.scope->appId))
        return Mark{ProcessGrouping::Kind::Scope, id.scope->unit, id.scope->appId, true};
    if (id.flatpak) {
        const std::string& instance = id.flatpak->instanceId.empty() ? id.flatpak->appId : id.flatpak->instanceId;
        return Mark{
            ProcessGrouping::Kind::Flatpak, instance, id.flatpak->appId, catalog.hasApplication(id.flatpak->appId)};
    }
    std::string app = id.executable.empty() ? std::string() : catalog.applicationForProgram(id.executable);
    if (app.empty() && !id.argv0.empty() && id.argv0 != id.executable)
        app = catalog.applicationForProgram(id.argv0);
    if (!app.empty())
        return Mark{ProcessGrouping::Kind::Executable, app, app, true};
    return std::nullopt;
}

// The unit a process may not be grouped outside of: an application unit whose id is unknown.
const std::string* boundaryOf(const ProcessIdentity& id)
{
    // Asked only about unmarked processes, so a scope found here has an id the catalog lacks. The
    // pointer is good only while the identity lives.
    return id.scope ? &id.scope->unit : nullptr;
}

} // namespace

ProcessGrouping ProcessGrouping::of(const std::vector<ProcessEntry>& processes, const ApplicationCatalog& catalog)
{
    ProcessGrouping g;
    const size_t n = processes.size();
    g.groupOf.assign(n, -1);

    std::unordered_map<pid_t, size_t> indexOfPid;
    indexOfPid.reserve(n);
    for (size_t i = 0; i < n; ++i)
        indexOfPid.emplace(processes[i].record.pid, i);

    // Own marks: one map lookup per process from the mark to its group.
    std::unordered_map<std::string, int> groupOfKey[3];
    std::vector<char> marked(n, 0);
    for (size_t i = 0; i < n; ++i) {
        auto mark = ownMark(*processes[i].identity, catalog);
        if (!mark)
            continue;
        // One map per kind keeps a unit and an application id with equal text apart. The array
        // needs a slot for each Kind.
        auto& byKey = groupOfKey[static_cast<int>(mark->kind)];
        auto [it, added] = byKey.emplace(mark->key, static_cast<int>(g.groups.size()));
        if (added) {
            Group group;
            group.kind = mark->kind;
            group.key = std::move(mark->key);
            group.appId = std::move(mark->appId);
            group.installed = mark->installed;
            group.main = i;
            g.groups.push_back(std::move(group));
        } else {
            Group& group = g.groups[static_cast<size_t>(it->second)];
            const ProcessRecord& a = processes[i].record;
            const ProcessRecord& b = processes[group.main].record;
            // The earlier start wins and the lower pid breaks a tie: start 500, pid 40 replaces
            // start 500, pid 41.
            if (std::make_pair(a.startTime, a.pid) < std::make_pair(b.startTime, b.pid))
                group.main = i;
        }
        g.groupOf[i] = it->second;
        marked[i] = 1;
    }

    // Unmarked processes take their parent's group; each chain is walked once.
    enum : char { Unvisited, Visiting, Done };
    std::vector<char> state(n, Unvisited);
    std::vector<size_t> chain;
    for (size_t i = 0; i < n; ++i) {
        if (marked[i] || state[i] == Done)
            continue;
        chain.clear();
        size_t at = i;
        int found = -1;
        for (;;) {
            // Done also covers processes that ended without a group; their -1 is taken over as it
            // stands.
            if (marked[at] || state[at] == Done) {
                found = g.groupOf[at];
                break;
            }
            if (state[at] == Visiting)
                break; // a loop in a torn read of the table
            state[at] = Visiting;
            chain.push_back(at);
            const ProcessRecord& r = processes[at].record;
            auto parent = indexOfPid.find(r.ppid);
            if (r.ppid == r.pid || parent == indexOfPid.end())
                break;
            const std::string* boundary = boundaryOf(*processes[at].identity);
            // The step up is allowed only when the parent sits in the same unit; otherwise the
            // walk ends with no group.
            if (boundary) {
                const auto& parentScope = processes[parent->second].identity->scope;
                if (!parentScope || parentScope->unit != *boundary)
                    break;
            }
            at = parent->second;
        }
        // The whole chain shares one outcome: with pid 30 under 20 under 10, and 10 marked for
        // group 2, both 30 and 20 get 2. A walk that broke off leaves them all at -1.
        for (size_t c : chain) {
            g.groupOf[c] = found;
            state[c] = Done;
        }
    }

    // Runs last so that inherited members are included; indexes come out ascending.
    for (size_t i = 0; i < n; ++i)
        if (g.groupOf[i] >= 0)
            g.groups[static_cast<size_t>(g.groupOf[i])].members.push_back(i);
    return g;
}

} // namespace platform::kernel
