/*
 * Converts raw kernel page counts into a reading, with 4096 bytes assumed for a page size of zero.
 */
#include "app/controller/MemoryReading.h"

#include <algorithm>

#include "memory/figures/MemoryFormula.h"

MemoryReading MemoryReading::fromStatistics(const platform::kernel::VmStatistics& statistics)
{
    MemoryReading reading;
    reading.pageSize = statistics.page_size == 0 ? 4096 : statistics.page_size;
    reading.totalPages = statistics.total_count;
    // The cap keeps total minus used from falling below zero.
    reading.usedPages = std::min(MemoryFormula::usedPages(statistics, statistics.total_count), statistics.total_count);
    return reading;
}
