#pragma once

#include "memory/purge/PurgeFiller.h"
#include "platform/kernel/TransparentHugePages.h"

#include <cstdint>
#include <optional>

namespace memory {

// Which pages a block of the fill asks for. A huge page costs the kernel a small part of what its
// small pages cost to fault in and to free, but only when it has one free: compacting memory to
// make one, or a host backing one again that it had been handed back, costs several times more
// than the small pages. So a block asks for huge pages while the free memory in whole huge pages
// (of it, what the host has not been handed) covers it with room to spare, and otherwise keeps the
// kernel from compacting for it where the kernel's own default would.
struct HugePagePolicy {
    // Room left beside the block, above the watermarks where the kernel starts to reclaim.
    static constexpr uint64_t kRoom = 256ull * 1024 * 1024;

    static PurgeFiller::Pages forBlock(
        const std::optional<platform::kernel::TransparentHugePages>& pages, uint64_t blockBytes);
};

} // namespace memory
