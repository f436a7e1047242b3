#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::kernel {

// The lines of /proc/meminfo that the memory figures use, in bytes. Parsed by key, never by
// position; a key the kernel does not write reads as 0.
struct MemInfo {
    uint64_t memTotal = 0;
    uint64_t memFree = 0;
    uint64_t memAvailable = 0;
    uint64_t buffers = 0;
    uint64_t cached = 0;
    uint64_t active = 0;
    uint64_t inactive = 0;
    uint64_t activeFile = 0;
    uint64_t inactiveFile = 0;
    uint64_t unevictable = 0;
    uint64_t anonPages = 0;
    uint64_t shmem = 0;
    uint64_t sReclaimable = 0;
    uint64_t sUnreclaim = 0;
    uint64_t kernelStack = 0;
    uint64_t pageTables = 0;
    uint64_t swapTotal = 0;
    uint64_t swapFree = 0;
    uint64_t zswap = 0;
    bool hasMemAvailable = false; // false: memAvailable is estimated
    bool hasFileLines = false; // Active(file) or Inactive(file) was there

    // A last line without its line break was cut short (its unit may be missing) and is dropped.
    // Without a MemAvailable line, memAvailable is estimatedAvailable(0). A figure without its
    // unit is kB, as the kernel writes them; free and available are at most the total.
    static MemInfo parse(std::string_view text);

    // What kernels before 3.14 leave out, estimated as procps does: free memory above the low
    // watermarks, plus the page cache and reclaimable slab that can go without dropping below them.
    // Without the Active(file)/Inactive(file) lines the page cache is Buffers + Cached; Shmem,
    // which sits in Cached and cannot be dropped, is never counted as available.
    uint64_t estimatedAvailable(uint64_t lowWatermarkBytes) const;
    // MemFree and MemAvailable at most MemTotal (when known).
    void clampToTotal();
};

// The sum of the zones' low watermarks (/proc/zoneinfo, in pages), else 5/4 of
// /proc/sys/vm/min_free_kbytes; 0 when neither can be read.
uint64_t lowWatermarkBytes(const std::filesystem::path& root, uint64_t pageSize);

// None when the file cannot be read or holds no MemTotal line. Without MemAvailable the
// estimate uses the system's low watermarks.
std::optional<MemInfo> readMemInfo(const std::filesystem::path& root = "/");

} // namespace platform::kernel
