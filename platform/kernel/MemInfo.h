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
    uint64_t sUnreclaim = 0;
    uint64_t kernelStack = 0;
    uint64_t pageTables = 0;
    uint64_t swapTotal = 0;
    uint64_t swapFree = 0;
    uint64_t zswap = 0;
    bool hasMemAvailable = false;

    static MemInfo parse(std::string_view text);
};

// None when the file cannot be read or holds no MemTotal line.
std::optional<MemInfo> readMemInfo(const std::filesystem::path& root = "/");

} // namespace platform::kernel
