/*
 * Builds a reading from kernel statistics; the one-argument form passes on the statistics' own
 * total, so both forms share one formula.
 */
#include "memory/figures/MemoryReading.h"

#include "memory/figures/MemoryFormula.h"

MemoryReading MemoryReading::fromStatistics(const platform::kernel::VmStatistics& statistics)
{
    return fromStatistics(statistics, statistics.total_count);
}

MemoryReading MemoryReading::fromStatistics(const platform::kernel::VmStatistics& statistics, uint64_t totalPages)
{
    MemoryReading reading;
    // A page size of 0 would turn the byte figures into 0.
    reading.pageSize = statistics.page_size == 0 ? 4096 : statistics.page_size;
    reading.totalPages = totalPages;
    // The formula already keeps used within the total.
    reading.usedPages = MemoryFormula::usedPages(statistics, totalPages);
    return reading;
}
