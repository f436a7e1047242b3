#pragma once

#include "platform/kernel/CgroupMemory.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform::kernel {

// The groups on a process's control-group paths (v2, and v1 memory) that set a memory limit,
// found once; `read` then opens only their limit and usage files. For readings close together
// (a free-up's steps), over which the process stays in its groups; a group that gets a limit
// meanwhile counts from the next `find`.
class CgroupMemoryLimits {
public:
    // `pid` is "self" or a number.
    static CgroupMemoryLimits find(const std::filesystem::path& root = "/", const std::string& pid = "self");

    // The smallest limit of the groups found, with that group's usage (as readCgroupMemory).
    CgroupMemory read() const;
    size_t groupCount() const { return m_groups.size(); }

private:
    struct Group {
        std::filesystem::path limitFile;
        std::filesystem::path usageFile;
    };
    std::vector<Group> m_groups;
};

} // namespace platform::kernel
