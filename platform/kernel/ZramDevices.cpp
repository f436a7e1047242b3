/*
 * Keeps the list of mm_stat paths between calls but reads the files anew each time, so a new
 * device counts only after the next listing.
 */
#include "platform/kernel/ZramDevices.h"

#include "platform/core/Clock.h"
#include "platform/kernel/VmStatistics.h"

#include <system_error>

namespace platform::kernel {

ZramDevices::ZramDevices(std::filesystem::path root, const Clock* clock, double relistSeconds)
    : m_root(std::move(root)), m_clock(clock ? clock : &Clock::system()), m_relistSeconds(relistSeconds)
{
}

uint64_t ZramDevices::usedBytes()
{
    std::lock_guard lock(m_mutex);
    const double now = m_clock->monotonic();
    // The flag forces the first listing even if the clock still reads less than the interval.
    if (!m_listed || now - m_listedAt >= m_relistSeconds) {
        m_statFiles = zramStatFiles(m_root);
        m_listedAt = now;
        m_listed = true;
    }
    uint64_t total = 0;
    for (const auto& file : m_statFiles)
        total += zramMemUsed(file);
    return total;
}

} // namespace platform::kernel
