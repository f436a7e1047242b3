/*
 * Holds the out-of-line definition of the interface's virtual destructor.
 */
#include "memory/figures/MemoryStatisticsSource.h"

namespace memory {

MemoryStatisticsSource::~MemoryStatisticsSource() = default;

} // namespace memory
