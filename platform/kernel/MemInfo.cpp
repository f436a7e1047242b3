/*
 * Turns the kernel's memory report into byte figures and fills in available memory where the
 * kernel does not state it. Parsing needs only the text, so its own estimate assumes a low
 * watermark of 0. The reader that has a root folder replaces that estimate with one based on the
 * system's watermarks. Free and available memory are capped by the total in both.
 */
#include "platform/kernel/MemInfo.h"

#include "platform/kernel/ProcFiles.h"
#include "platform/kernel/SystemConstants.h"

#include <algorithm>

namespace platform::kernel {

MemInfo MemInfo::parse(std::string_view text)
{
    MemInfo m;
    bool sawTotal = false;
    if (!text.empty() && text.back() != '\n') {
        const size_t lastBreak = text.rfind('\n');
        // Text without any line break becomes empty, which leaves every figure at 0.
        text = lastBreak == std::string_view::npos ? std::string_view() : text.substr(0, lastBreak + 1);
    }
    forEachKeyLine(text, ':', [&](std::string_view key, std::string_view value) {
        auto bytes = parseKilobytes(value);
        // An unreadable value leaves its field and flag untouched, so a damaged MemAvailable line
        // leads to the estimate just as a missing one does.
        if (!bytes)
            return;
        uint64_t v = *bytes;
        if (key == "MemTotal") {
            m.memTotal = v;
            sawTotal = true;
        } else if (key == "MemFree")
            m.memFree = v;
        else if (key == "MemAvailable") {
            m.memAvailable = v;
            m.hasMemAvailable = true;
        } else if (key == "Buffers")
            m.buffers = v;
        else if (key == "Cached")
            m.cached = v;
        else if (key == "Active")
            m.active = v;
        else if (key == "Inactive")
            m.inactive = v;
        else if (key == "Active(file)") {
            m.activeFile = v;
            m.hasFileLines = true;
        } else if (key == "Inactive(file)") {
            m.inactiveFile = v;
            m.hasFileLines = true;
        } else if (key == "Unevictable")
            m.unevictable = v;
        else if (key == "AnonPages")
            m.anonPages = v;
        else if (key == "Shmem")
            m.shmem = v;
        else if (key == "SReclaimable")
            m.sReclaimable = v;
        else if (key == "SUnreclaim")
            m.sUnreclaim = v;
        else if (key == "KernelStack")
            m.kernelStack = v;
        else if (key == "PageTables")
            m.pageTables = v;
        else if (key == "SwapTotal")
            m.swapTotal = v;
        else if (key == "SwapFree")
            m.swapFree = v;
        else if (key == "Zswap")
            m.zswap = v;
    });
    (void)sawTotal;
    if (!m.hasMemAvailable)
        m.memAvailable = m.estimatedAvailable(0);
    m.clampToTotal();
    return m;
}

uint64_t MemInfo::estimatedAvailable(uint64_t lowWatermark) const
{
    // available = free - low + (cache - min(cache / 2, low)) + (slab - min(slab / 2, low))
    // Kernels before 2.6.28 split no file pages out: the page cache is Buffers + Cached there.
    // Shmem sits in Cached but cannot be dropped: it stays used.
    const uint64_t cache = buffers + cached > shmem ? buffers + cached - shmem : 0;
    // The file lines are capped by the cache without Shmem. If Buffers and Cached are both 0 there
    // is nothing to cap with, and the file lines count in full.
    const uint64_t pageCache = hasFileLines
        ? (buffers + cached > 0 ? std::min(activeFile + inactiveFile, cache) : activeFile + inactiveFile)
        : cache;
    // Each part gives up at most half of itself, so neither subtraction goes below 0.
    const uint64_t gains
        = pageCache - std::min(pageCache / 2, lowWatermark) + sReclaimable - std::min(sReclaimable / 2, lowWatermark);
    const uint64_t total = memFree + gains;
    const uint64_t available = total > lowWatermark ? total - lowWatermark : 0;
    // An unknown total of 0 must not act as a cap, or the estimate would always be 0.
    return memTotal ? std::min(available, memTotal) : available;
}

void MemInfo::clampToTotal()
{
    // No part is more than the whole: a damaged or hostile file cannot show more free memory
    // than there is.
    if (!memTotal)
        return;
    memFree = std::min(memFree, memTotal);
    memAvailable = std::min(memAvailable, memTotal);
}

uint64_t lowWatermarkBytes(const std::filesystem::path& root, uint64_t pageSize)
{
    if (auto zoneinfo = readSmallFile(underRoot(root, "/proc/zoneinfo"), 4 << 20)) {
        uint64_t pages = 0;
        bool found = false;
        forEachLine(*zoneinfo, [&](std::string_view line) {
            const size_t start = line.find_first_not_of(" \t");
            if (start == std::string_view::npos)
                return;
            line.remove_prefix(start);
            // The blank after the word is part of the match, so a longer word that starts with
            // "low" is not taken.
            if (line.substr(0, 4) != "low " && line.substr(0, 4) != "low\t")
                return;
            line.remove_prefix(3);
            // If only blanks follow, the search gives npos; the minimum then empties the line and
            // the number fails to parse.
            line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
            if (auto n = parseUnsigned(line)) {
                // Zones with 10 and 250 pages of 4096 bytes add up to 260 pages, or 1064960 bytes.
                pages += *n;
                found = true;
            }
        });
        // The flag tells a true sum of 0 from a file without usable lines; only the latter falls
        // through to the next source.
        if (found)
            return pages * pageSize;
    }
    if (auto text = readSmallFile(underRoot(root, "/proc/sys/vm/min_free_kbytes"), 64)) {
        std::string_view value = *text;
        while (!value.empty() && (value.back() == '\n' || value.back() == ' '))
            value.remove_suffix(1);
        // Multiplying first keeps the fraction longer: 10 kB gives 50 / 4 = 12 kB, where dividing
        // first would give 10.
        if (auto kb = parseUnsigned(value))
            return *kb * 5 / 4 * 1024;
    }
    return 0;
}

std::optional<MemInfo> readMemInfo(const std::filesystem::path& root)
{
    auto text = readSmallFile(underRoot(root, "/proc/meminfo"));
    if (!text)
        return std::nullopt;
    MemInfo m = MemInfo::parse(*text);
    // A total of 0 is treated like a missing line, so a returned result has a total to clamp
    // against.
    if (m.memTotal == 0)
        return std::nullopt;
    // Replaces the estimate that `parse` made with a watermark of 0; the watermark files are
    // opened only in this case.
    if (!m.hasMemAvailable)
        m.memAvailable = m.estimatedAvailable(lowWatermarkBytes(root, pageSize()));
    m.clampToTotal();
    return m;
}

} // namespace platform::kernel
