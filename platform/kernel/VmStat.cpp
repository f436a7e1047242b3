/*
 * Picks the swap and working set counters out of /proc/vmstat by name and leaves a counter at 0
 * when its line is absent. The parser works on text alone, and the reader only supplies the file.
 */
#include "platform/kernel/VmStat.h"

#include "platform/kernel/ProcFiles.h"

namespace platform::kernel {

std::optional<uint64_t> VmStat::refaults() const
{
    // Tells a kernel without the counters (none) from one that has had no refaults (0).
    if (!hasWorkingset)
        return std::nullopt;
    return workingsetRefaultFile + workingsetRefaultAnon;
}

VmStat VmStat::parse(std::string_view text)
{
    VmStat s;
    // A last line without its line break was cut short: its figure may be too.
    if (const size_t end = text.rfind('\n'); end == std::string_view::npos)
        text = {};
    else
        text = text.substr(0, end + 1);
    // Of "pswpin 12", a line break and an unfinished "pswpout 3", only the first line gets here,
    // and pswpout stays 0.
    forEachKeyLine(text, ' ', [&](std::string_view key, std::string_view value) {
        const uint64_t n = parseUnsigned(value).value_or(0);
        if (key == "pswpin") {
            s.pswpin = n;
        } else if (key == "pswpout") {
            s.pswpout = n;
        } else if (key == "workingset_refault_file" || key == "workingset_refault") {
            s.workingsetRefaultFile = n;
            // The line's presence sets the flag, even when its count is 0.
            s.hasWorkingset = true;
        } else if (key == "workingset_refault_anon") {
            s.workingsetRefaultAnon = n;
            s.hasWorkingset = true;
        } else if (key == "workingset_activate_file" || key == "workingset_activate") {
            s.workingsetActivateFile = n;
        } else if (key == "workingset_activate_anon") {
            s.workingsetActivateAnon = n;
        }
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
