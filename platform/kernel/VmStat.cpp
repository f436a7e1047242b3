#include "platform/kernel/VmStat.h"

#include "platform/kernel/ProcFiles.h"

namespace platform::kernel {

VmStat VmStat::parse(std::string_view text)
{
    VmStat s;
    forEachKeyLine(text, ' ', [&](std::string_view key, std::string_view value) {
        if (key == "pswpin")
            s.pswpin = parseUnsigned(value).value_or(0);
        else if (key == "pswpout")
            s.pswpout = parseUnsigned(value).value_or(0);
    });
    return s;
}

std::optional<VmStat> readVmStat(const std::filesystem::path& root)
{
    auto text = readSmallFile(underRoot(root, "/proc/vmstat"));
    if (!text)
        return std::nullopt;
    return VmStat::parse(*text);
}

} // namespace platform::kernel
