#pragma once

#include "diskusage/search/CacheAndDownloadsSearcherDelegate.h"
#include "diskusage/search/SearchEnvironment.h"
#include "diskusage/walk/CancelToken.h"

#include <memory>

namespace diskusage {

// Junk files: the caches folder, the download folder and the home trash, each an allocated-size
// walk less its own ".DS_Store", started 0.2, 0.4 and 0.6 s after the request. Delivers once,
// when all three are known. Destroying the searcher cancels its walks and its delivery.
class CacheAndDownloadsSearcher {
public:
    CacheAndDownloadsSearcher(SearchEnvironment environment, std::uint64_t generation);
    ~CacheAndDownloadsSearcher();

    // The delegate must outlive the searcher (the manager owns its searchers).
    void findCacheAndDownloadsWithDelegate(CacheAndDownloadsSearcherDelegate* delegate);

private:
    struct State;
    SearchEnvironment m_environment;
    std::uint64_t m_generation;
    CancelToken m_cancel;
    std::shared_ptr<State> m_state;
};

} // namespace diskusage
