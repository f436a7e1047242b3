#include "memory/figures/MemoryStatisticsSource.h"

MemoryStatisticsSource::~MemoryStatisticsSource() = default;
