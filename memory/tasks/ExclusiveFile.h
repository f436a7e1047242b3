#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>

namespace memory {

// Writes a new file (mode 0600) only: never through a link, never over something already there.
platform::Status writeExclusiveFile(const QString& path, const QByteArray& bytes);

} // namespace memory
