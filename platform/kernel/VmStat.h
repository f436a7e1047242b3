#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::kernel {

// Swap traffic counters of /proc/vmstat, in pages since boot.
struct VmStat {
    uint64_t pswpin = 0;
    uint64_t pswpout = 0;

    static VmStat parse(std::string_view text);
};

std::optional<VmStat> readVmStat(const std::filesystem::path& root = "/");

} // namespace platform::kernel
