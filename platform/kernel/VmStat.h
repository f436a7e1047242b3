#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::kernel {

// Counters of /proc/vmstat, in pages since boot.
struct VmStat {
    uint64_t pswpin = 0;
    uint64_t pswpout = 0;
    // Evicted pages faulted in again (shadow entries found), and of those the ones the kernel
    // judged part of the working set. Kernels before 5.9 count file and anonymous pages together,
    // read here as file.
    uint64_t workingsetRefaultFile = 0;
    uint64_t workingsetRefaultAnon = 0;
    uint64_t workingsetActivateFile = 0;
    uint64_t workingsetActivateAnon = 0;
    bool hasWorkingset = false; // a refault counter was there

    // All refaults; none on kernels without the counters.
    std::optional<uint64_t> refaults() const;

    static VmStat parse(std::string_view text);
};

std::optional<VmStat> readVmStat(const std::filesystem::path& root = "/");

} // namespace platform::kernel
