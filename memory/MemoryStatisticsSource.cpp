/*
 * Defines the source's defaulted destructor out of line.
 */
#include "memory/MemoryStatisticsSource.h"

MemoryStatisticsSource::~MemoryStatisticsSource() = default;
