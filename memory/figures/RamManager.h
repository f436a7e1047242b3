#pragma once

#include "memory/figures/MemoryReading.h"
#include "memory/figures/MemoryStatisticsSource.h"
#include "memory/figures/RamManagerDelegate.h"

#include <memory>
#include <mutex>
#include <optional>

// Reads the machine's memory for the process list: its figures are a MemoryReading whose total is
// the physical memory the source reports (the shell's reading takes MemTotal of the same
// statistics, the same number on Linux). Not thread-safe: one owner calls it from one queue;
// usedPercentRam may be read from any thread.
class RamManager {
public:
    explicit RamManager(std::shared_ptr<MemoryStatisticsSource> source = {});

    // Reads the page size; call once after construction.
    void initValues();
    // One reading; 0 on success, non-zero when the statistics could not be read (the previous
    // reading then stays).
    int updateMemoryStatictics();

    // The last statistics as a reading over the physical total.
    MemoryReading reading() const;

    uint64_t calculateTotalSize() const;
    uint64_t calculateTotalPages() const;
    uint64_t calculateUsedPages() const;
    uint64_t calculateFreePages() const;
    uint64_t usedSize() const;
    uint64_t calculateFreeSize() const;

    // One reading, then usedPercentRam; false when the reading failed.
    bool calculate();
    // One reading; tells the delegate when the used size changed.
    void checkMemoryUsage();

    std::shared_ptr<RamManagerDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<RamManagerDelegate>& delegate) { m_delegate = delegate; }
    // Used pages / total pages, 0..1; none before the first calculate.
    std::optional<double> usedPercentRam() const;
    void setUsedPercentRam(std::optional<double> value);
    uint64_t cachedUsedRamValue() const { return m_cachedUsedRamValue; }
    void setCachedUsedRamValue(uint64_t value) { m_cachedUsedRamValue = value; }

    const platform::kernel::VmStatistics& lastReading() const { return m_vmstat64; }

private:
    std::shared_ptr<MemoryStatisticsSource> m_source;
    uint64_t m_npagesize = 4096;
    platform::kernel::VmStatistics m_vmstat64;
    std::weak_ptr<RamManagerDelegate> m_delegate;
    mutable std::mutex m_percentMutex;
    std::optional<double> m_usedPercentRam;
    uint64_t m_cachedUsedRamValue = 0;
};
