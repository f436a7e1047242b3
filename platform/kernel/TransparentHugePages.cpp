/*
 * Reads the kernel's huge page settings and adds up the free memory that already lies in blocks of
 * at least that size. The three settings files come first, and a missing or unknown one ends the
 * reading with no result. The two later files only refine it: without them the defaults of the
 * struct stay. The reporting order has to be read before the buddy list, since it is the upper
 * bound for the blocks counted there.
 */
#include "platform/kernel/TransparentHugePages.h"

#include "platform/kernel/ProcFiles.h"

#include <string>

namespace platform::kernel {

namespace {

std::optional<TransparentHugePages::Enabled> enabledFrom(std::string_view word)
{
    using E = TransparentHugePages::Enabled;
    if (word == "always")
        return E::Always;
    if (word == "madvise")
        return E::Madvise;
    if (word == "never")
        return E::Never;
    return std::nullopt;
}

std::optional<TransparentHugePages::Defrag> defragFrom(std::string_view word)
{
    using D = TransparentHugePages::Defrag;
    if (word == "always")
        return D::Always;
    if (word == "defer+madvise")
        return D::DeferMadvise;
    if (word == "defer")
        return D::Defer;
    if (word == "madvise")
        return D::Madvise;
    if (word == "never")
        return D::Never;
    return std::nullopt;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string_view TransparentHugePages::chosen(std::string_view setting)
{
    const size_t open = setting.find('[');
    // Without a '[' this search starts at npos and finds nothing either. A ']' that stands before
    // the '[' is not taken.
    const size_t close = setting.find(']', open);
    if (open == std::string_view::npos || close == std::string_view::npos)
        return {};
    return setting.substr(open + 1, close - open - 1);
}

int TransparentHugePages::reportingOrder(std::string_view parameter)
{
    const auto order = parseUnsigned(trimmed(parameter)); // "-1" does not parse
    // 0, text that is no number and orders from 64 up all become 64, the value that excludes no
    // block; "9" with a line break gives 9.
    return order && *order >= 1 && *order < 64 ? int(*order) : 64;
}

uint64_t TransparentHugePages::freeBytesInBlocks(
    std::string_view buddyinfo, uint64_t pageSize, uint64_t blockBytes, int belowOrder)
{
    uint64_t total = 0;
    // "Node 0, zone   Normal   1611    743 ..." : free blocks of 1, 2, 4 ... pages.
    forEachLine(buddyinfo, [&](std::string_view line) {
        const size_t zone = line.find("zone");
        if (zone == std::string_view::npos)
            return;
        int field = -1; // the zone's name, then the counts by order
        bool dma = false;
        forEachPiece(line.substr(zone + 4), ' ', [&](std::string_view piece) {
            // Columns are padded with runs of spaces. Counting the empty pieces would move every
            // later count to a wrong order.
            if (piece.empty())
                return;
            // The name raises field from -1 to 0, so the first count leaves it at 1 and gets order
            // 0.
            if (field++ < 0) {
                dma = piece == "DMA";
                return;
            }
            const int order = field - 1;
            // With 4096-byte pages and 2 MiB blocks, order 8 (1 MiB) is skipped, and a count of 3
            // at order 9 adds 6 MiB. The limit of 30 is tested before the shift, which keeps the
            // shift within 64 bits.
            if (dma || order >= belowOrder || order > 30 || (pageSize << order) < blockBytes)
                return;
            total += parseUnsigned(piece).value_or(0) * (pageSize << order);
        });
    });
    return total;
}

std::optional<TransparentHugePages> readTransparentHugePages(const std::filesystem::path& root, uint64_t pageSize)
{
    const auto folder = underRoot(root, "/sys/kernel/mm/transparent_hugepage");
    const auto enabledText = readSmallFile(folder / "enabled", 4096);
    const auto defragText = readSmallFile(folder / "defrag", 4096);
    const auto sizeText = readSmallFile(folder / "hpage_pmd_size", 4096);
    if (!enabledText || !defragText || !sizeText)
        return std::nullopt;
    const auto enabled = enabledFrom(TransparentHugePages::chosen(*enabledText));
    const auto defrag = defragFrom(TransparentHugePages::chosen(*defragText));
    const auto size = parseUnsigned(trimmed(*sizeText));
    // A huge page size of 0 would let blocks of every size pass the size test in
    // freeBytesInBlocks.
    if (!enabled || !defrag || !size || *size == 0)
        return std::nullopt;
    TransparentHugePages t;
    t.enabled = *enabled;
    t.defrag = *defrag;
    t.pageBytes = *size;
    if (const auto order
        = readSmallFile(underRoot(root, "/sys/module/page_reporting/parameters/page_reporting_order"), 64))
        t.reportedFromOrder = TransparentHugePages::reportingOrder(*order);
    if (const auto buddy = readSmallFile(underRoot(root, "/proc/buddyinfo"), 65536))
        t.freeBytes = TransparentHugePages::freeBytesInBlocks(*buddy, pageSize, t.pageBytes, t.reportedFromOrder);
    return t;
}

} // namespace platform::kernel
