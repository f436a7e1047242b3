/*
 * Keeps the last memory statistics and derives used and free figures from them over the physical
 * total. The figures go through reading(), so they agree with each other, but they are as old as
 * the last successful updateMemoryStatictics. calculate and checkMemoryUsage take a new reading
 * first.
 */
#include "memory/figures/RamManager.h"

#include "foundation/logging/ZTAssert.h"
#include "memory/figures/KernelMemoryStatisticsSource.h"
#include "platform/kernel/SystemConstants.h"

// Without a source the shared kernel source is used.
RamManager::RamManager(std::shared_ptr<MemoryStatisticsSource> source)
    : m_source(source ? std::move(source) : KernelMemoryStatisticsSource::shared())
{
    m_vmstat64.total_count = 0;
}

void RamManager::initValues()
{
    m_npagesize = platform::kernel::pageSize();
    m_vmstat64.page_size = m_npagesize;
}

int RamManager::updateMemoryStatictics()
{
    auto reading = m_source->vmStatistics();
    if (!reading)
        return 5; // as the kernel's "failure" code
    m_vmstat64 = *reading;
    // Statistics without a page size leave the earlier one in place, so the page divisions keep a
    // usable divisor.
    if (m_vmstat64.page_size)
        m_npagesize = m_vmstat64.page_size;
    return 0;
}

uint64_t RamManager::calculateTotalSize() const
{
    return m_source->physicalMemory();
}

uint64_t RamManager::calculateTotalPages() const
{
    // 16 GiB with 4096-byte pages gives 4194304 pages.
    return m_npagesize ? calculateTotalSize() / m_npagesize : 0;
}

MemoryReading RamManager::reading() const
{
    MemoryReading reading = MemoryReading::fromStatistics(m_vmstat64, calculateTotalPages());
    // The total was divided by this page size, so the byte figures must be multiplied by the same
    // one.
    reading.pageSize = m_npagesize;
    return reading;
}

uint64_t RamManager::calculateUsedPages() const
{
    return reading().usedPages;
}

uint64_t RamManager::calculateFreePages() const
{
    return reading().freePages();
}

uint64_t RamManager::usedSize() const
{
    return calculateUsedPages() * m_npagesize;
}

uint64_t RamManager::calculateFreeSize() const
{
    return calculateFreePages() * m_npagesize;
}

bool RamManager::calculate()
{
    // A failed reading leaves the earlier percentage untouched.
    if (updateMemoryStatictics() != 0)
        return false;
    const uint64_t total = calculateTotalPages();
    ZTAssert::shared().assertWithCondition(total != 0, QStringLiteral("nTotalPages == 0"));
    setUsedPercentRam(static_cast<double>(calculateUsedPages()) / static_cast<double>(total));
    return true;
}

void RamManager::checkMemoryUsage()
{
    updateMemoryStatictics();
    const uint64_t used = usedSize();
    if (used == m_cachedUsedRamValue)
        return;
    // Stored before the call, so a delegate that asks for the cached value already sees the new
    // one.
    m_cachedUsedRamValue = used;
    // The delegate is held weakly: one that is gone is skipped, and a living one is kept alive
    // during the call.
    if (auto d = m_delegate.lock())
        d->ramManagerUsedRamChanged(*this, used);
}

std::optional<double> RamManager::usedPercentRam() const
{
    std::lock_guard lock(m_percentMutex);
    return m_usedPercentRam;
}

void RamManager::setUsedPercentRam(std::optional<double> value)
{
    std::lock_guard lock(m_percentMutex);
    m_usedPercentRam = value;
}
