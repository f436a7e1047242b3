#pragma once

#include "platform/kernel/VmStatistics.h"

#include <cstdint>

namespace memory {

// The used-memory figure shown everywhere (status item, panel, process list):
// total + speculative - (free + external), clamped to [0, total]. With the Linux field mapping
// this is MemTotal - MemAvailable (MemTotal - MemFree in the rare moment MemAvailable is below
// MemFree). Every copy of the figure calls these functions so they agree.
namespace MemoryFormula {

uint64_t usedPages(const platform::kernel::VmStatistics& statistics, uint64_t totalPages);
inline uint64_t usedPages(const platform::kernel::VmStatistics& statistics)
{
    return usedPages(statistics, statistics.total_count);
}
inline uint64_t freePages(const platform::kernel::VmStatistics& statistics, uint64_t totalPages)
{
    return totalPages - usedPages(statistics, totalPages);
}
inline uint64_t usedBytes(const platform::kernel::VmStatistics& statistics)
{
    return usedPages(statistics) * statistics.page_size;
}

} // namespace MemoryFormula

} // namespace memory
