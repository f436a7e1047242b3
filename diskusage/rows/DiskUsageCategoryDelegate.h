#pragma once

#include <cstdint>

namespace diskusage {

// How the rows and the diagram talk to the section. Categories travel as their raw values.
class DiskUsageCategoryDelegate {
public:
    virtual ~DiskUsageCategoryDelegate() = default;
    virtual void rescanCategory(std::int64_t category) = 0;
    // A row starts to open its details, `height` points tall.
    virtual void diskUsageCategoryDetailedDataShowed(std::int64_t category, double height) = 0;
    // A row starts to close its details.
    virtual void diskUsageCategoryDetailedDataHided(std::int64_t category) = 0;
    // The diagram asks for one category.
    virtual void diskUsageCategoryCertainCategoryShowed(std::int64_t category) = 0;
    // The diagram was clicked while it showed its placeholder.
    virtual void diskUsageCategoryScanStarted() = 0;
};

} // namespace diskusage
