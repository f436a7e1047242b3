#include "platform/desktop/SmallFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::optional<QByteArray> SmallFile::read(const QString& path, qint64 maxBytes)
{
    const QByteArray native = QFile::encodeName(path);
    // Asked first so that a device in the file's place is not even opened (opening some has
    // effects); the descriptor is what counts, as the path may change in between.
    struct stat st {};
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes)
        return std::nullopt;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxBytes) {
        QByteArray data;
        data.reserve(qsizetype(st.st_size));
        char buffer[16384];
        bool ok = true;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            // A file that grows while it is read is still held to the cap.
            if (data.size() + n > maxBytes) {
                ok = false;
                break;
            }
            data.append(buffer, n);
        }
        if (ok)
            out = std::move(data);
    }
    ::close(fd);
    return out;
}

} // namespace platform
