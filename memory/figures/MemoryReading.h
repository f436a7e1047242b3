#pragma once

#include <QtGlobal>

#include <cstdint>

#include "platform/kernel/VmStatistics.h"

// One measurement of the machine's memory, the one reading type of the program: the shell's
// status item and panel show it, and RamManager's figures are one. Used is the memory engine's
// one formula; free is total minus used, so the two always add up to the total and never wrap.
struct MemoryReading {
    uint64_t pageSize = 4096;
    uint64_t totalPages = 0;
    uint64_t usedPages = 0;

    // The total is the statistics' own (MemTotal).
    static MemoryReading fromStatistics(const platform::kernel::VmStatistics& statistics);
    // The total is the given one (the machine's physical memory in pages); a page size of 0 in
    // the statistics is taken as 4096.
    static MemoryReading fromStatistics(const platform::kernel::VmStatistics& statistics, uint64_t totalPages);

    uint64_t freePages() const { return usedPages > totalPages ? 0 : totalPages - usedPages; }
    // 0 without a total.
    double usedFraction() const { return totalPages == 0 ? 0.0 : double(usedPages) / double(totalPages); }
    double freeFraction() const { return totalPages == 0 ? 0.0 : double(freePages()) / double(totalPages); }
    qint64 usedBytes() const { return qint64(usedPages * pageSize); }
    qint64 freeBytes() const { return qint64(freePages() * pageSize); }
    qint64 totalBytes() const { return qint64(totalPages * pageSize); }
};
