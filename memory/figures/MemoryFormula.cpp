/*
 * Computes used pages without letting the unsigned subtraction wrap.
 */
#include "memory/figures/MemoryFormula.h"

namespace memory {

namespace MemoryFormula {

uint64_t usedPages(const platform::kernel::VmStatistics& s, uint64_t totalPages)
{
    // With 1000 total, 200 free, 300 external and no speculative pages, 500 are used.
    const uint64_t have = totalPages + s.speculative_count;
    const uint64_t subtract = s.free_count + s.external_page_count;
    const uint64_t used = have > subtract ? have - subtract : 0;
    return used < totalPages ? used : totalPages;
}

} // namespace MemoryFormula

} // namespace memory
