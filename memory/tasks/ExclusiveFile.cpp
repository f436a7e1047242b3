#include "memory/tasks/ExclusiveFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace memory {

platform::Status writeExclusiveFile(const QString& path, const QByteArray& bytes)
{
    int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return platform::Status::failure(
            QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return platform::Status::failure(
                QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(err))));
        }
        p += n;
        left -= n;
    }
    ::close(fd);
    return platform::Status::success();
}

} // namespace memory
