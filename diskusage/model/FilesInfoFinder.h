#pragma once

#include "diskusage/model/DiskUsageFileInfoProtocol.h"

#include <memory>

namespace diskusage {

// Receives the category results, on the main thread, once per delivered result.
class FilesInfoFinder {
public:
    virtual ~FilesInfoFinder() = default;
    virtual void onSpotlightManagerFoundFilesInfo(std::shared_ptr<const DiskUsageFileInfoProtocol> info) = 0;
};

} // namespace diskusage
