#pragma once

#include "diskusage/model/DiskUsageCategoryType.h"

#include <memory>

namespace diskusage {

class FilesInfoFinder;

// The section's handle on the searcher manager.
class SearchManagerDelegate {
public:
    virtual ~SearchManagerDelegate() = default;
    // All four results for `finder` (held weakly); `forced` throws earlier results away first.
    virtual void startSearchWithDelegate(std::weak_ptr<FilesInfoFinder> finder, bool forced) = 0;
    // A new measurement of one category.
    virtual void startSearchForType(DiskUsageCategoryType type) = 0;
};

} // namespace diskusage
