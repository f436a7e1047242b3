/*
 * Reads how long tasks were held up waiting for memory. The text is split into a leading word and
 * its "key=value" fields, and each recognized line fills one set of averages and a running total.
 */
#include "platform/kernel/MemoryPressure.h"

#include "platform/kernel/ProcFiles.h"

#include <string>

namespace platform::kernel {

namespace {

MemoryPressure::Line parseLine(std::string_view rest)
{
    MemoryPressure::Line line;
    forEachPiece(rest, ' ', [&](std::string_view field) {
        size_t eq = field.find('=');
        // Fields without '=', with an unreadable number or with an unknown key are skipped; the
        // others on the line still count.
        if (eq == std::string_view::npos)
            return;
        std::string_view key = field.substr(0, eq);
        std::string_view value = field.substr(eq + 1);
        // The total passes this check too but is then parsed again as an integer, since a double
        // cannot hold every count above 2^53 exactly.
        const auto parsed = parseDecimal(value);
        if (!parsed)
            return;
        const double v = *parsed;
        if (key == "avg10")
            line.avg10 = v;
        else if (key == "avg60")
            line.avg60 = v;
        else if (key == "avg300")
            line.avg300 = v;
        else if (key == "total")
            line.total = parseUnsigned(value).value_or(0);
    });
    return line;
}

} // namespace

std::optional<MemoryPressure> MemoryPressure::parse(std::string_view text)
{
    MemoryPressure p;
    bool sawSome = false;
    forEachKeyLine(text, ' ', [&](std::string_view key, std::string_view rest) {
        if (key == "some") {
            p.some = parseLine(rest);
            sawSome = true;
        } else if (key == "full")
            p.full = parseLine(rest);
    });
    // A missing "full" line is accepted and leaves its figures at 0.
    if (!sawSome)
        return std::nullopt;
    return p;
}

std::optional<MemoryPressure> readMemoryPressure(const std::filesystem::path& root)
{
    auto text = readSmallFile(underRoot(root, "/proc/pressure/memory"), 4096);
    if (!text)
        return std::nullopt;
    return MemoryPressure::parse(*text);
}

} // namespace platform::kernel
