/*
 * Works out the room left under a control-group limit, and offers a single reading that finds the
 * groups and reads them at once.
 */
#include "platform/kernel/CgroupMemory.h"

#include "platform/kernel/CgroupMemoryLimits.h"

namespace platform::kernel {

std::optional<uint64_t> CgroupMemory::headroom() const
{
    if (!limit)
        return std::nullopt;
    // Unknown usage counts as 0, so the whole limit is reported as room; usage above the limit
    // gives 0 instead of wrapping.
    uint64_t used = usage.value_or(0);
    return *limit > used ? *limit - used : 0;
}

CgroupMemory readCgroupMemory(const std::filesystem::path& root, const std::string& pid)
{
    return CgroupMemoryLimits::find(root, pid).read();
}

} // namespace platform::kernel
