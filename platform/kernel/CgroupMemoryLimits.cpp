/*
 * Finds the control groups that limit a process's memory and reads the tightest of them. `find`
 * walks each usable path in the process's cgroup file up to the root and keeps the file paths of
 * groups that have a limit at that moment. `read` opens those files again each time, so changed
 * limits and usage show up without another walk.
 */
#include "platform/kernel/CgroupMemoryLimits.h"

#include "platform/kernel/ProcFiles.h"

#include <string_view>

namespace platform::kernel {

namespace {

// v1 writes a page-aligned LONG_MAX for "no limit"; anything this large is no limit either.
constexpr uint64_t kUnlimited = uint64_t(1) << 60;

std::optional<uint64_t> readLimitFile(const std::filesystem::path& file)
{
    auto n = readNumberFile(file); // "max" is no number
    if (!n || *n >= kUnlimited)
        return std::nullopt;
    return n;
}

// The group path and its ancestors, deepest first: "/a/b" -> "/a/b", "/a", "/".
std::vector<std::string> withAncestors(std::string path)
{
    std::vector<std::string> out;
    // Trailing slashes go first, or "/a/" would yield the same group twice; a lone "/" stays.
    while (!path.empty() && path.back() == '/' && path.size() > 1)
        path.pop_back();
    for (;;) {
        out.push_back(path);
        if (path == "/" || path.empty())
            break;
        size_t slash = path.rfind('/');
        // A slash at 0 means a top-level group, whose parent is "/"; that value ends the loop
        // after it is pushed.
        path = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
    }
    return out;
}

} // namespace

CgroupMemoryLimits CgroupMemoryLimits::find(const std::filesystem::path& root, const std::string& pid)
{
    CgroupMemoryLimits found;
    auto text = readSmallFile(underRoot(root, "/proc/" + pid + "/cgroup"), 64 * 1024);
    if (!text)
        return found;
    auto consider
        = [&](const std::string& mount, const std::string& path, const char* limitName, const char* usageName) {
              for (const auto& p : withAncestors(path)) {
                  // The root group is the mount folder itself, so "/" adds nothing to the path.
                  const auto dir = underRoot(root, mount + (p == "/" ? std::string() : p));
                  if (readLimitFile(dir / limitName))
                      found.m_groups.push_back({dir / limitName, dir / usageName});
              }
          };
    forEachLine(*text, [&](std::string_view line) {
        // hierarchy-id:controllers:path
        size_t c1 = line.find(':');
        // Only the first two colons separate fields; a colon in the group path stays part of it.
        size_t c2 = c1 == std::string_view::npos ? c1 : line.find(':', c1 + 1);
        if (c2 == std::string_view::npos)
            return;
        std::string_view id = line.substr(0, c1);
        std::string_view controllers = line.substr(c1 + 1, c2 - c1 - 1);
        std::string path(line.substr(c2 + 1));
        if (path.empty() || path.front() != '/')
            return;
        // The v2 line has the form "0::/path"; the other lines are v1 hierarchies and matter only
        // if they carry the memory controller.
        if (id == "0" && controllers.empty()) {
            consider("/sys/fs/cgroup", path, "memory.max", "memory.current");
        } else {
            bool memory = false;
            forEachPiece(controllers, ',', [&](std::string_view controller) {
                // Returning false at the match stops the walk; otherwise the next controller in
                // "cpu,memory,pids" would set the flag back to false.
                memory = controller == "memory";
                return !memory;
            });
            if (memory)
                consider("/sys/fs/cgroup/memory", path, "memory.limit_in_bytes", "memory.usage_in_bytes");
        }
    });
    return found;
}

CgroupMemory CgroupMemoryLimits::read() const
{
    CgroupMemory result;
    const Group* smallest = nullptr;
    for (const auto& group : m_groups) {
        const auto limit = readLimitFile(group.limitFile);
        // A group whose limit has gone or cannot be read is skipped. On equal limits the group
        // found first stays, which on one path is the deepest.
        if (limit && (!result.limit || *limit < *result.limit)) {
            result.limit = limit;
            smallest = &group;
        }
    }
    // Usage is read once, for the winning group only, so limit and usage belong together.
    if (smallest)
        result.usage = readNumberFile(smallest->usageFile);
    return result;
}

} // namespace platform::kernel
