#include "memory/purge/HugePagePolicy.h"

namespace memory {

PurgeFiller::Pages HugePagePolicy::forBlock(
    const std::optional<platform::kernel::TransparentHugePages>& pages, uint64_t blockBytes)
{
    using T = platform::kernel::TransparentHugePages;
    if (!pages || pages->enabled == T::Enabled::Never || pages->pageBytes == 0 || blockBytes < pages->pageBytes)
        return PurgeFiller::Pages::KernelDefault;
    if (pages->freeBytes >= blockBytes + kRoom)
        // Where huge pages are on for every mapping, the default already takes free ones.
        return pages->enabled == T::Enabled::Madvise ? PurgeFiller::Pages::Huge : PurgeFiller::Pages::KernelDefault;
    // Only there does a mapping that does not ask compact memory for huge pages.
    if (pages->enabled == T::Enabled::Always && pages->defrag == T::Defrag::Always)
        return PurgeFiller::Pages::Small;
    return PurgeFiller::Pages::KernelDefault;
}

} // namespace memory
