#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::kernel {

// Pressure stall information of /proc/pressure/memory: the share of time (percent) in which
// some or all tasks waited for memory, averaged over 10, 60 and 300 s.
struct MemoryPressure {
    struct Line {
        double avg10 = 0;
        double avg60 = 0;
        double avg300 = 0;
        uint64_t total = 0; // microseconds
    };
    Line some;
    Line full;

    // None when there is no "some" line.
    static std::optional<MemoryPressure> parse(std::string_view text);
};

// None when the kernel has no PSI (CONFIG_PSI off, or psi=0).
std::optional<MemoryPressure> readMemoryPressure(const std::filesystem::path& root = "/");

} // namespace platform::kernel
