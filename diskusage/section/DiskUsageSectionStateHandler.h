#pragma once

namespace diskusage {

// Where the section keeps whether it is expanded; the host stores it.
class DiskUsageSectionStateHandler {
public:
    virtual ~DiskUsageSectionStateHandler() = default;
    virtual bool isDiskUsageSectionExpanded() const = 0;
    virtual void setIsDiskUsageSectionExpanded(bool expanded) = 0;
};

} // namespace diskusage
