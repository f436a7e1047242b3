#include "platform/kernel/CgroupMemory.h"

#include "platform/kernel/ProcFiles.h"

#include <string_view>
#include <vector>

namespace platform::kernel {

namespace {

// v1 writes a page-aligned LONG_MAX for "no limit"; anything this large is no limit either.
constexpr uint64_t kUnlimited = uint64_t(1) << 60;

std::optional<uint64_t> readLimitFile(const std::filesystem::path& file)
{
    auto text = readSmallFile(file, 256);
    if (!text)
        return std::nullopt;
    std::string_view v(*text);
    while (!v.empty() && (v.back() == '\n' || v.back() == ' '))
        v.remove_suffix(1);
    if (v == "max")
        return std::nullopt;
    auto n = parseUnsigned(v);
    if (!n || *n >= kUnlimited)
        return std::nullopt;
    return n;
}

// The group path and its ancestors, deepest first: "/a/b" -> "/a/b", "/a", "/".
std::vector<std::string> withAncestors(std::string path)
{
    std::vector<std::string> out;
    while (!path.empty() && path.back() == '/' && path.size() > 1)
        path.pop_back();
    for (;;) {
        out.push_back(path);
        if (path == "/" || path.empty())
            break;
        size_t slash = path.rfind('/');
        path = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
    }
    return out;
}

void consider(CgroupMemory& result, const std::filesystem::path& groupDir, const char* limitName, const char* usageName)
{
    auto limit = readLimitFile(groupDir / limitName);
    if (!limit)
        return;
    if (!result.limit || *limit < *result.limit) {
        result.limit = limit;
        auto usage = readSmallFile(groupDir / usageName, 256);
        result.usage = std::nullopt;
        if (usage) {
            std::string_view u(*usage);
            while (!u.empty() && u.back() == '\n')
                u.remove_suffix(1);
            result.usage = parseUnsigned(u);
        }
    }
}

} // namespace

std::optional<uint64_t> CgroupMemory::headroom() const
{
    if (!limit)
        return std::nullopt;
    uint64_t used = usage.value_or(0);
    return *limit > used ? *limit - used : 0;
}

CgroupMemory readCgroupMemory(const std::filesystem::path& root, const std::string& pid)
{
    CgroupMemory result;
    auto text = readSmallFile(underRoot(root, "/proc/" + pid + "/cgroup"), 64 * 1024);
    if (!text)
        return result;
    forEachLine(*text, [&](std::string_view line) {
        // hierarchy-id:controllers:path
        size_t c1 = line.find(':');
        size_t c2 = c1 == std::string_view::npos ? c1 : line.find(':', c1 + 1);
        if (c2 == std::string_view::npos)
            return;
        std::string_view id = line.substr(0, c1);
        std::string_view controllers = line.substr(c1 + 1, c2 - c1 - 1);
        std::string path(line.substr(c2 + 1));
        if (path.empty() || path.front() != '/')
            return;
        if (id == "0" && controllers.empty()) {
            for (const auto& p : withAncestors(path))
                consider(result, underRoot(root, "/sys/fs/cgroup" + (p == "/" ? std::string() : p)), "memory.max",
                    "memory.current");
        } else {
            bool memory = false;
            forEachPiece(controllers, ',', [&](std::string_view controller) {
                memory = controller == "memory";
                return !memory;
            });
            if (!memory)
                return;
            for (const auto& p : withAncestors(path))
                consider(result, underRoot(root, "/sys/fs/cgroup/memory" + (p == "/" ? std::string() : p)),
                    "memory.limit_in_bytes", "memory.usage_in_bytes");
        }
    });
    return result;
}

} // namespace platform::kernel
