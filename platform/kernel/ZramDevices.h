#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <vector>

namespace platform {
class Clock;
}

namespace platform::kernel {

// The zram devices of /sys/block, listed again only every `relistSeconds` (devices come and go
// rarely, while the statistics are read every few seconds). Thread-safe.
class ZramDevices {
public:
    explicit ZramDevices(std::filesystem::path root = "/", const Clock* clock = nullptr, double relistSeconds = 60.0);

    // mem_used_total summed over the listed devices' mm_stat.
    uint64_t usedBytes();

private:
    std::filesystem::path m_root;
    const Clock* m_clock;
    double m_relistSeconds;
    std::mutex m_mutex;
    std::vector<std::filesystem::path> m_statFiles;
    double m_listedAt = 0;
    bool m_listed = false;
};

} // namespace platform::kernel
