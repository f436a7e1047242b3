#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform::kernel {

// Small helpers for the kernel's text files. Every reader takes a root folder ("/" on a real
// system, a fixture tree in tests) and joins the kernel's absolute paths below it.

// `root` joined with an absolute kernel path such as "/proc/meminfo".
std::filesystem::path underRoot(const std::filesystem::path& root, std::string_view kernelPath);

// Whole file (procfs reports size 0, so read until end of file), at most `maxBytes`.
// None when it cannot be opened or read (a vanished pid, a missing file) or is not a regular file.
std::optional<std::string> readSmallFile(const std::filesystem::path& path, size_t maxBytes = 1 << 20);

// The file `path` (relative to the folder `dirFd` is open on, or AT_FDCWD) read into `buffer`; a
// short read ends it, as procfs writes a whole small file at once. None when it cannot be
// opened or read, is not a regular file, or does not fit. `onProcfs`: `dirFd` is on procfs
// itself, whose files are never anything else, so the file type is not asked for.
std::optional<std::string_view> readIntoBuffer(
    int dirFd, const char* path, char* buffer, size_t size, bool onProcfs = false);

// Whether the open folder `dirFd` is on procfs (not a fixture tree or a bind mount of files).
bool isOnProcfs(int dirFd);

// "1234" -> 1234; none for empty text, signs, other characters or overflow.
std::optional<uint64_t> parseUnsigned(std::string_view text);

// The one unsigned number a small kernel file holds ("1234\n", as cgroup files write them);
// none when it cannot be read or holds anything else ("max", say).
std::optional<uint64_t> readNumberFile(const std::filesystem::path& path);

// "12.50" -> 12.5, read with '.' whatever the user's locale; none for empty text or other
// characters after the number.
std::optional<double> parseDecimal(std::string_view text);

// Calls `visit(piece)` for each piece of `text` between separators (none after a trailing one).
// A visitor returning bool stops the walk by returning false.
template <typename Visit>
void forEachPiece(std::string_view text, char separator, Visit&& visit)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(separator, pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view piece = text.substr(pos, end - pos);
        pos = end + 1;
        if constexpr (std::is_same_v<decltype(visit(piece)), bool>) {
            if (!visit(piece))
                return;
        } else {
            visit(piece);
        }
    }
}

// Each line without its '\n'.
template <typename Visit>
void forEachLine(std::string_view text, Visit&& visit)
{
    forEachPiece(text, '\n', std::forward<Visit>(visit));
}

// Splits "key: value" lines; calls `visit(key, rest)` with the rest trimmed of blanks.
template <typename Visit>
void forEachKeyLine(std::string_view text, char separator, Visit&& visit)
{
    forEachLine(text, [&](std::string_view line) {
        size_t sep = line.find(separator);
        if (sep == std::string_view::npos)
            return;
        std::string_view key = line.substr(0, sep);
        std::string_view rest = line.substr(sep + 1);
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
            rest.remove_suffix(1);
        visit(key, rest);
    });
}

// "123 kB" -> 123 * 1024; "123" (the kernel's unit left out) -> 123 * 1024 too. None when the
// number does not parse or the unit is another.
std::optional<uint64_t> parseKilobytes(std::string_view value);

} // namespace platform::kernel
