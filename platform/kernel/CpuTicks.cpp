/*
 * Reads the processor time totals from the kernel's statistics. The text is searched for its
 * aggregate line, whose columns are taken by position, and a figure that does not parse makes the
 * whole result none.
 */
#include "platform/kernel/CpuTicks.h"

#include "platform/kernel/ProcFiles.h"

namespace platform::kernel {

namespace {

// The fields after "cpu " in /proc/stat's total line.
std::optional<CpuTicks> parseTotalLine(std::string_view line)
{
    // Columns missing from a shorter line stay 0, and the loop ends after eight, before the guest
    // columns.
    uint64_t fields[8] = {};
    int count = 0;
    // Offset 3 is the blank after "cpu"; runs of blanks are skipped, so "cpu  10 0 5 80" gives 10,
    // 0, 5 and 80.
    size_t p = 3;
    while (count < 8) {
        p = line.find_first_not_of(' ', p);
        if (p == std::string_view::npos)
            break;
        size_t e = line.find(' ', p);
        auto v = parseUnsigned(line.substr(p, e == std::string_view::npos ? std::string_view::npos : e - p));
        if (!v)
            return std::nullopt;
        fields[count++] = *v;
        if (e == std::string_view::npos)
            break;
        p = e;
    }
    if (count < 4) // user nice system idle are always there
        return std::nullopt;
    CpuTicks t;
    t.user = fields[0];
    t.nice = fields[1];
    t.system = fields[2];
    t.idle = fields[3];
    t.iowait = fields[4];
    t.irq = fields[5];
    t.softirq = fields[6];
    t.steal = fields[7];
    return t;
}

} // namespace

std::optional<CpuTicks> CpuTicks::parse(std::string_view text)
{
    std::optional<CpuTicks> result;
    forEachLine(text, [&](std::string_view line) {
        // The blank in the comparison keeps out per-processor lines such as "cpu0".
        if (line.substr(0, 4) != "cpu ")
            return true;
        result = parseTotalLine(line);
        return false;
    });
    return result;
}

std::optional<CpuTicks> cpuTicks(const std::filesystem::path& root)
{
    auto text = readSmallFile(underRoot(root, "/proc/stat"), 4 << 20);
    if (!text)
        return std::nullopt;
    return CpuTicks::parse(*text);
}

} // namespace platform::kernel
