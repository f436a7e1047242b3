#pragma once

#include "foundation/system/AccessProbe.h"

#include <memory>

namespace diskaccess {

// The one answer to "may we read the folders the disk searchers read": AccessProbe's, with a
// time limit, so a hung mount yields "not readable (timed out)" instead of a blocked thread.
class DiskAccessCheck {
public:
    // The background poll waits this long; the main thread never longer than kMainThreadLimit.
    static constexpr double kPollLimit = 2.0;
    static constexpr double kMainThreadLimit = 0.2;

    virtual ~DiskAccessCheck() = default;

    // The probe's report, or a report naming the folders as timed out after `limit` seconds.
    virtual foundation::AccessProbe::Report probe(double limit) = 0;
    bool hasAccess(double limit) { return probe(limit).readable(); }

    // The process-wide check (a TimedAccessProbe over AccessProbe::probe).
    static std::shared_ptr<DiskAccessCheck> shared();
    // Tests stand in for it; none restores the real one.
    static void setSharedForTesting(std::shared_ptr<DiskAccessCheck> check);
};

} // namespace diskaccess
