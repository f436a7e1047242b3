#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform::kernel {

// The memory limit that applies to a process through its control groups: the smallest
// memory.max (v2) or memory.limit_in_bytes (v1) on its path and the path's ancestors, with the
// usage of the group that set it. No limit ("max", or the v1 "unlimited" value) is none.
struct CgroupMemory {
    std::optional<uint64_t> limit;
    std::optional<uint64_t> usage;

    // Room left below the limit; none without a limit.
    std::optional<uint64_t> headroom() const;
};

// `pid` is "self" or a number.
CgroupMemory readCgroupMemory(const std::filesystem::path& root = "/", const std::string& pid = "self");

} // namespace platform::kernel
