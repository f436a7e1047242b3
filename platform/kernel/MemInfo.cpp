#include "platform/kernel/MemInfo.h"

#include "platform/kernel/ProcFiles.h"

namespace platform::kernel {

MemInfo MemInfo::parse(std::string_view text)
{
    MemInfo m;
    bool sawTotal = false;
    forEachKeyLine(text, ':', [&](std::string_view key, std::string_view value) {
        auto bytes = parseKilobytes(value);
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
        else if (key == "Active(file)")
            m.activeFile = v;
        else if (key == "Inactive(file)")
            m.inactiveFile = v;
        else if (key == "Unevictable")
            m.unevictable = v;
        else if (key == "AnonPages")
            m.anonPages = v;
        else if (key == "Shmem")
            m.shmem = v;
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
    return m;
}

std::optional<MemInfo> readMemInfo(const std::filesystem::path& root)
{
    auto text = readSmallFile(underRoot(root, "/proc/meminfo"));
    if (!text)
        return std::nullopt;
    MemInfo m = MemInfo::parse(*text);
    if (m.memTotal == 0)
        return std::nullopt;
    return m;
}

} // namespace platform::kernel
