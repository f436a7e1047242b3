/*
 * Opens, reads and parses the kernel's small text files for the other readers. Paths are first
 * placed below a root folder; contents then come either as an owned string, cut at a limit, or as
 * a view into the caller's buffer, refused if too long. The number parsers take a whole piece of
 * text or nothing, so trailing line breaks and blanks have to be removed before they are called.
 */
#include "platform/kernel/ProcFiles.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <limits>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform::kernel {

namespace {

// Kernel files are regular files; a FIFO or device in their place (a test root, a bind mount)
// must neither block the open nor be read.
int openRegular(int dirFd, const char* path)
{
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::openat(dirFd, path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    // The type is checked on the open descriptor, so it is that of the very file that will be
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::filesystem::path underRoot(const std::filesystem::path& root, std::string_view kernelPath)
{
    // Joining with an absolute path would discard `root`, so the leading slashes must go.
    while (!kernelPath.empty() && kernelPath.front() == '/')
        kernelPath.remove_prefix(1);
    return root / std::filesystem::path(std::string(kernelPath));
}

std::optional<std::string> readSmallFile(const std::filesystem::path& path, size_t maxBytes)
{
    int fd = openRegular(AT_FDCWD, path.c_str());
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt; // ESRCH when the process went away mid-read
        }
        if (n == 0)
            break;
        // The loop ends once the limit is reached, so this does not wrap. Longer files are cut,
        // not refused: a limit of 256 keeps the first 256 bytes.
        size_t room = maxBytes - text.size();
        text.append(buffer, std::min(static_cast<size_t>(n), room));
        if (text.size() >= maxBytes)
            break;
    }
    ::close(fd);
    return text;
}

bool isOnProcfs(int dirFd)
{
    struct statfs fs {};
    // The descriptor test comes first, so a failed open or AT_FDCWD, both negative, gives false.
    return dirFd >= 0 && ::fstatfs(dirFd, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

std::optional<std::string_view> readIntoBuffer(int dirFd, const char* path, char* buffer, size_t size, bool onProcfs)
{
    // Skipping the type check saves an fstat for each file, which is why the caller has to know
    // that the folder is on procfs.
    int fd = onProcfs ? ::openat(dirFd, path, O_RDONLY | O_CLOEXEC | O_NOCTTY) : openRegular(dirFd, path);
    if (fd < 0)
        return std::nullopt;
    size_t used = 0;
    for (;;) {
        ssize_t n = ::read(fd, buffer + used, size - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        used += static_cast<size_t>(n);
        // A full buffer cannot show whether more follows, so a file of exactly `size` bytes is
        // refused too; the buffer needs at least one spare byte.
        if (n == 0 || used < size)
            break;
        ::close(fd);
        return std::nullopt; // larger than the buffer
    }
    ::close(fd);
    // The view is valid only while the caller keeps the buffer unchanged, and no terminating zero
    // is added.
    return std::string_view(buffer, used);
}

std::optional<uint64_t> parseUnsigned(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, as unsigned overflow would wrap silently: after
        // 1844674407370955161 a digit 5 still fits and a 6 is refused.
        if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<uint64_t> readNumberFile(const std::filesystem::path& path)
{
    auto text = readSmallFile(path, 256);
    if (!text)
        return std::nullopt;
    std::string_view v(*text);
    while (!v.empty() && (v.back() == '\n' || v.back() == ' '))
        v.remove_suffix(1);
    return parseUnsigned(v);
}

std::optional<uint64_t> parseKilobytes(std::string_view value)
{
    size_t space = value.find_first_of(" \t");
    // Without a blank, `space` is npos and the whole value is the number.
    std::string_view number = value.substr(0, space);
    std::string_view unit;
    if (space != std::string_view::npos) {
        unit = value.substr(space);
        while (!unit.empty() && (unit.front() == ' ' || unit.front() == '\t'))
            unit.remove_prefix(1);
    }
    auto n = parseUnsigned(number);
    if (!n)
        return std::nullopt;
    if (!unit.empty() && unit != "kB" && unit != "KB" && unit != "kb")
        return std::nullopt;
    // A number too large for bytes is held at the maximum instead of being refused, so the line
    // still counts as present.
    if (*n > std::numeric_limits<uint64_t>::max() / 1024)
        return std::numeric_limits<uint64_t>::max();
    return *n * 1024;
}

std::optional<double> parseDecimal(std::string_view text)
{
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must reach the end of the text, so "12.5x" gives none instead of 12.5.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace platform::kernel
