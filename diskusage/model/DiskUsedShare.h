#pragma once

#include <QString>

#include <optional>

namespace diskusage {

// The used share of the file system holding a path, as df computes it: used / (used + available
// to the user), rounded up to a whole percent. None when the file system reports no size or
// cannot be read.
class DiskUsedShare {
public:
    static std::optional<int> percentForPath(const QString& path);
    static std::optional<int> percent(
        unsigned long long totalBlocks, unsigned long long freeBlocks, unsigned long long availableBlocks);
    // "42%", or "—" when there is no figure.
    static QString text(std::optional<int> percent);
};

} // namespace diskusage
