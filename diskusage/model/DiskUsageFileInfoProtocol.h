#pragma once

#include "diskusage/model/DiskUsageCategoryType.h"

#include <QStringList>

#include <cstdint>

namespace diskusage {

// The read side of one category's result.
class DiskUsageFileInfoProtocol {
public:
    virtual ~DiskUsageFileInfoProtocol() = default;
    virtual std::uint64_t cachesSize() const = 0;
    virtual void setCachesSize(std::uint64_t value) = 0;
    virtual std::uint64_t downloadsSize() const = 0;
    virtual void setDownloadsSize(std::uint64_t value) = 0;
    virtual std::uint64_t trashSize() const = 0;
    virtual void setTrashSize(std::uint64_t value) = 0;
    virtual std::uint64_t size() const = 0;
    virtual void setSize(std::uint64_t value) = 0;
    virtual std::uint64_t count() const = 0;
    virtual void setCount(std::uint64_t value) = 0;
    virtual DiskUsageCategoryType fileCategory() const = 0;
    virtual void setFileCategory(DiskUsageCategoryType value) = 0;
    // Junk files: caches + downloads + trash; every other category: size.
    virtual std::uint64_t getTotalSize() const = 0;
    // False when part of the measured folders could not be read: the sizes are a lower bound.
    virtual bool isComplete() const { return true; }
    // Junk only: whether each of its folders was read whole.
    virtual bool isCachesComplete() const { return isComplete(); }
    virtual bool isDownloadsComplete() const { return isComplete(); }
    virtual bool isTrashComplete() const { return isComplete(); }
    // The first folders that could not be read, when not complete (may be empty even then).
    virtual QStringList unreadableFolders() const { return {}; }
    virtual std::int64_t unreadableFolderCount() const { return unreadableFolders().size(); }
};

} // namespace diskusage
