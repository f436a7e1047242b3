/*
 * Reads memory figures from kernel files below a root folder and passes a failed read on as an
 * empty value. The figures are read afresh at each call. Between freeUpStarts and freeUpEnds the
 * control-group figures come from the limits found at the start, which the mutex guards.
 */
#include "memory/figures/KernelMemoryStatisticsSource.h"

#include "platform/core/ProcessInfo.h"
#include "platform/kernel/CgroupMemory.h"
#include "platform/kernel/MemoryPressure.h"
#include "platform/kernel/SystemConstants.h"
#include "platform/kernel/VmStat.h"
#include "platform/kernel/VmStatistics.h"

namespace memory {

// m_zram is built from m_root, so m_root must stay declared before it.
KernelMemoryStatisticsSource::KernelMemoryStatisticsSource(std::filesystem::path root, const platform::Clock* clock)
    : m_root(std::move(root)), m_zram(m_root, clock)
{
}

std::shared_ptr<KernelMemoryStatisticsSource> KernelMemoryStatisticsSource::shared()
{
    static const auto source = std::make_shared<KernelMemoryStatisticsSource>();
    return source;
}

std::optional<platform::kernel::VmStatistics> KernelMemoryStatisticsSource::vmStatistics()
{
    auto info = platform::kernel::readMemInfo(m_root);
    if (!info)
        return std::nullopt;
    // The bytes used by zram are not part of the memory info, so they are handed to the conversion
    // separately.
    return platform::kernel::VmStatistics::fromMemInfo(*info, platform::kernel::pageSize(), m_zram.usedBytes());
}

uint64_t KernelMemoryStatisticsSource::physicalMemory()
{
    // For another root the total comes from that folder's own memory info, so it matches the other
    // figures read there; 0 means it could not be read.
    if (m_root == "/")
        return platform::ProcessInfo::shared().physicalMemory();
    auto info = platform::kernel::readMemInfo(m_root);
    return info ? info->memTotal : 0;
}

std::optional<uint64_t> KernelMemoryStatisticsSource::swappedOutPages()
{
    auto v = platform::kernel::readVmStat(m_root);
    if (!v)
        return std::nullopt;
    return v->pswpout;
}

std::optional<uint64_t> KernelMemoryStatisticsSource::refaultedPages()
{
    auto v = platform::kernel::readVmStat(m_root);
    if (!v)
        return std::nullopt;
    return v->refaults();
}

std::optional<double> KernelMemoryStatisticsSource::memoryPressureSome10()
{
    auto p = platform::kernel::readMemoryPressure(m_root);
    if (!p)
        return std::nullopt;
    return p->some.avg10;
}

platform::kernel::CgroupMemory KernelMemoryStatisticsSource::cgroupMemory()
{
    // Held during the read as well, so freeUpEnds cannot drop the limits while they are in use.
    // Outside a free-up the groups are read from the root each time.
    std::lock_guard lock(m_mutex);
    return m_limits ? m_limits->read() : platform::kernel::readCgroupMemory(m_root);
}

std::optional<uint64_t> KernelMemoryStatisticsSource::cgroupLimit()
{
    return cgroupMemory().limit;
}

// Limit and headroom are separate reads, so a pair of calls may describe slightly different
// moments.
std::optional<uint64_t> KernelMemoryStatisticsSource::cgroupHeadroom()
{
    return cgroupMemory().headroom();
}

void KernelMemoryStatisticsSource::freeUpStarts()
{
    // The search runs before the lock is taken, so other threads asking for group figures do not
    // wait for it.
    auto limits = platform::kernel::CgroupMemoryLimits::find(m_root);
    std::lock_guard lock(m_mutex);
    m_limits = std::move(limits);
}

void KernelMemoryStatisticsSource::freeUpEnds()
{
    std::lock_guard lock(m_mutex);
    m_limits.reset();
}

std::optional<MemoryStatisticsSource::SwapSpace> KernelMemoryStatisticsSource::swapSpace()
{
    auto info = platform::kernel::readMemInfo(m_root);
    if (!info)
        return std::nullopt;
    return SwapSpace{info->swapTotal, info->swapFree};
}

std::optional<platform::kernel::TransparentHugePages> KernelMemoryStatisticsSource::hugePages()
{
    return platform::kernel::readTransparentHugePages(m_root, platform::kernel::pageSize());
}

} // namespace memory
