#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::kernel {

// Transparent huge pages for anonymous memory: the settings of /sys/kernel/mm/transparent_hugepage
// and the free memory the kernel holds in whole huge pages (/proc/buddyinfo), which a fault can
// take without compacting memory first. In a virtual machine with free page reporting, free blocks
// from the reporting order up are handed back to the host a moment after they are freed, and
// touching them again costs the host's faults, many times a fault inside: those are not counted.
struct TransparentHugePages {
    enum class Enabled { Always, Madvise, Never };
    enum class Defrag { Always, DeferMadvise, Defer, Madvise, Never };

    Enabled enabled = Enabled::Never;
    Defrag defrag = Defrag::Madvise;
    uint64_t pageBytes = 0; // one huge page (hpage_pmd_size)
    // Free in blocks of at least one huge page and below `reportedFromOrder`, outside the DMA zone.
    uint64_t freeBytes = 0;
    int reportedFromOrder = 64; // blocks of this order and up go back to the host; 64: none do

    // The word in brackets of a setting ("always [madvise] never" -> "madvise"); empty without.
    static std::string_view chosen(std::string_view setting);
    // Free bytes in blocks of at least `blockBytes` and of orders below `belowOrder` in
    // /proc/buddyinfo text, outside the DMA zone (kept for devices that need low memory).
    static uint64_t freeBytesInBlocks(
        std::string_view buddyinfo, uint64_t pageSize, uint64_t blockBytes, int belowOrder = 64);
    // The order of page_reporting_order (/sys/module/page_reporting/parameters); 64 when unset (-1,
    // or 0 on newer kernels) or missing.
    static int reportingOrder(std::string_view parameter);
};

// None without transparent huge pages: the folder, a setting or the huge page size missing or
// not understood. freeBytes is 0 when /proc/buddyinfo cannot be read.
std::optional<TransparentHugePages> readTransparentHugePages(const std::filesystem::path& root, uint64_t pageSize);

} // namespace platform::kernel
