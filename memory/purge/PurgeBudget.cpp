/*
 * Computes fill room as what is available beyond a reserve, for the machine and, when known, its
 * control group.
 */
#include "memory/purge/PurgeBudget.h"

#include <algorithm>

namespace memory {

uint64_t PurgeBudget::floor(uint64_t memTotal)
{
    return std::max<uint64_t>(memTotal / 10, kMinimumReserve);
}

uint64_t PurgeBudget::bytes(uint64_t memTotal, uint64_t memAvailable, std::optional<uint64_t> cgroupLimit,
    std::optional<uint64_t> cgroupHeadroom)
{
    const uint64_t reserve = floor(memTotal);
    // Compared first, since unsigned subtraction would wrap to a huge budget.
    uint64_t budget = memAvailable > reserve ? memAvailable - reserve : 0;
    if (cgroupLimit && cgroupHeadroom) {
        const uint64_t groupReserve = *cgroupLimit / 10;
        // Limit 1000 MiB, headroom 300 MiB: 200 MiB may be filled.
        const uint64_t groupBudget = *cgroupHeadroom > groupReserve ? *cgroupHeadroom - groupReserve : 0;
        budget = std::min(budget, groupBudget);
    }
    return budget;
}

} // namespace memory
