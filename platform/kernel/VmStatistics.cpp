/*
 * Turns the byte figures of /proc/meminfo and the memory used by zram devices into page counts. A
 * reading needs meminfo and gives none without it. The zram part is optional: no /sys/block or an
 * unreadable mm_stat file adds 0. The conversion itself reads no files, so it gives the same
 * result for the same input.
 */
#include "platform/kernel/VmStatistics.h"

#include "platform/kernel/ProcFiles.h"
#include "platform/kernel/SystemConstants.h"

#include <system_error>

namespace platform::kernel {

namespace {
uint64_t clampedSub(uint64_t a, uint64_t b)
{
    return a > b ? a - b : 0;
}
} // namespace

VmStatistics VmStatistics::fromMemInfo(const MemInfo& m, uint64_t pageSize, uint64_t zramBytes)
{
    VmStatistics s;
    // A page size of 0 would make the division below fail. Each figure is rounded down: 6000 bytes
    // are 1 page of 4096.
    s.page_size = pageSize ? pageSize : 4096;
    auto pages = [&](uint64_t bytes) { return bytes / s.page_size; };
    const uint64_t available = m.memAvailable; // estimated on kernels without the line
    s.total_count = pages(m.memTotal);
    s.available_count = pages(available);
    s.free_count = pages(m.memFree);
    s.active_count = pages(m.active);
    s.inactive_count = pages(m.inactive);
    s.active_file_count = pages(m.activeFile);
    // The four parts are rounded down one by one, so the sum can be up to three pages below that
    // of the bytes divided once.
    s.wire_count = pages(m.unevictable) + pages(m.sUnreclaim) + pages(m.kernelStack) + pages(m.pageTables);
    s.compressor_page_count = pages(m.zswap) + pages(zramBytes);
    // Right after a purge MemAvailable can be below MemFree.
    s.external_page_count = clampedSub(s.available_count, s.free_count);
    s.internal_page_count = pages(m.anonPages) + pages(m.shmem);
    return s;
}

std::vector<std::filesystem::path> zramStatFiles(const std::filesystem::path& root)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    std::filesystem::directory_iterator it(underRoot(root, "/sys/block"), ec);
    if (ec)
        return files;
    // Searching backwards from position 0 can match only at the start: "zram0" passes, "loop0"
    // does not.
    for (const auto& entry : it)
        if (entry.path().filename().string().rfind("zram", 0) == 0)
            files.push_back(entry.path() / "mm_stat");
    return files;
}

uint64_t zramMemUsed(const std::filesystem::path& mmStat)
{
    auto text = readSmallFile(mmStat, 4096);
    if (!text)
        return 0;
    // orig_data_size compr_data_size mem_used_total ...
    size_t pos = 0;
    // For "8192 74 12288 0" the first two rounds only move pos past a figure, and the third
    // returns 12288.
    for (int field = 0; field < 3 && pos != std::string::npos; ++field) {
        pos = text->find_first_not_of(" \t", pos);
        if (pos == std::string::npos)
            break;
        size_t end = text->find_first_of(" \t\n", pos);
        if (field == 2)
            return parseUnsigned(
                std::string_view(*text).substr(pos, end == std::string::npos ? std::string::npos : end - pos))
                .value_or(0);
        pos = end;
    }
    return 0;
}

uint64_t zramUsedBytes(const std::filesystem::path& root)
{
    uint64_t total = 0;
    for (const auto& file : zramStatFiles(root))
        total += zramMemUsed(file);
    return total;
}

std::optional<VmStatistics> vmStatistics(const std::filesystem::path& root)
{
    auto info = readMemInfo(root);
    if (!info)
        return std::nullopt;
    return VmStatistics::fromMemInfo(*info, pageSize(), zramUsedBytes(root));
}

} // namespace platform::kernel
