#pragma once

#include "diskusage/search/CacheAndDownloadsSearcherDelegate.h"
#include "diskusage/search/SearchEnvironment.h"

#include <memory>

namespace diskusage {

class HomeCensus;

// Junk files: the caches folder, the download folder, the home trash and this user's trash
// folders on the other mounted volumes, each less its own ".DS_Store", read from the scan's
// census, so a file also linked elsewhere counts once, here. Delivers once, on the main queue.
// Destroying the searcher drops its delivery.
class CacheAndDownloadsSearcher {
public:
    // A census of its own over `environment`.
    CacheAndDownloadsSearcher(SearchEnvironment environment, std::uint64_t generation);
    // The scan's census, shared with the other searchers.
    CacheAndDownloadsSearcher(std::shared_ptr<HomeCensus> census, std::uint64_t generation);
    ~CacheAndDownloadsSearcher();

    // The delegate must outlive the searcher (the manager owns its searchers).
    void findCacheAndDownloadsWithDelegate(CacheAndDownloadsSearcherDelegate* delegate);
    bool isWaiting() const { return m_waiting && !m_done; }

private:
    std::shared_ptr<HomeCensus> m_census;
    std::uint64_t m_generation;
    bool m_waiting = false;
    bool m_done = false;
    std::shared_ptr<bool> m_alive;
};

} // namespace diskusage
