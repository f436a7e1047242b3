#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The bytes of a small plain file the desktop's readers parse (desktop entries, MIME lists and
// tables). A link is followed, as the desktop's own readers do (dotfile managers link these), but
// only a regular file is opened and read, never waited on: a FIFO, a device, a folder or a file
// over `maxBytes` in its place gives none.
class SmallFile {
public:
    static constexpr qint64 kMaxBytes = 1 << 20;

    static std::optional<QByteArray> read(const QString& path, qint64 maxBytes = kMaxBytes);
};

} // namespace platform
