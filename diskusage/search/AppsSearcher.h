#pragma once

#include "diskusage/search/AppsSearcherDelegate.h"
#include "diskusage/search/SearchEnvironment.h"
#include "diskusage/walk/CancelToken.h"

namespace diskusage {

// Applications: the inventory of what the user installed, collected on a background queue and
// delivered on the main queue. Destroying the searcher drops its delivery.
class AppsSearcher {
public:
    AppsSearcher(SearchEnvironment environment, std::uint64_t generation);
    ~AppsSearcher();

    void findAppsWithDelegate(AppsSearcherDelegate* delegate);

private:
    SearchEnvironment m_environment;
    std::uint64_t m_generation;
    CancelToken m_cancel;
};

} // namespace diskusage
