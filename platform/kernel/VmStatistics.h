#pragma once

#include "platform/kernel/MemInfo.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform::kernel {

// The host's virtual-memory figures in pages, with the field names the memory engine reads,
// filled from /proc/meminfo (see docs/memory.md for the mapping). Every difference is clamped
// at 0, never wrapped.
struct VmStatistics {
    uint64_t page_size = 4096;
    uint64_t total_count = 0; // MemTotal
    uint64_t available_count = 0; // MemAvailable (MemFree on kernels without it)
    uint64_t free_count = 0; // MemFree
    uint64_t active_count = 0; // Active
    uint64_t inactive_count = 0; // Inactive
    uint64_t active_file_count = 0; // Active(file): page cache in use; 0 on kernels without the line
    uint64_t wire_count = 0; // Unevictable + SUnreclaim + KernelStack + PageTables
    uint64_t speculative_count = 0; // no Linux equivalent
    uint64_t purgeable_count = 0; // no Linux equivalent
    uint64_t compressor_page_count = 0; // Zswap + zram
    uint64_t external_page_count = 0; // max(0, MemAvailable - MemFree)
    uint64_t internal_page_count = 0; // AnonPages + Shmem

    static VmStatistics fromMemInfo(const MemInfo& info, uint64_t pageSize, uint64_t zramBytes = 0);
};

// The mm_stat files of /sys/block/zram*.
std::vector<std::filesystem::path> zramStatFiles(const std::filesystem::path& root = "/");
// mem_used_total of one mm_stat file; 0 when unreadable.
uint64_t zramMemUsed(const std::filesystem::path& mmStat);
// Bytes held by compressed swap on zram devices (mem_used_total of /sys/block/zram*/mm_stat).
uint64_t zramUsedBytes(const std::filesystem::path& root = "/");

// One reading; none when /proc/meminfo cannot be read.
std::optional<VmStatistics> vmStatistics(const std::filesystem::path& root = "/");

} // namespace platform::kernel
