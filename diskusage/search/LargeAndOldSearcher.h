#pragma once

#include "diskusage/search/LargeAndOldSearcherDelegate.h"

#include <memory>

namespace diskusage {

class HomeCensus;

// Large and old files: regular files above 20,000,000 bytes whose status changed more than 90
// days ago, anywhere in the home folder on its own file system. Answered by the scan's census
// walk; destroying the searcher drops its delivery.
class LargeAndOldSearcher {
public:
    LargeAndOldSearcher(std::shared_ptr<HomeCensus> census, std::uint64_t generation, bool calculationLog);
    ~LargeAndOldSearcher();

    void findLargeOldWithDelegate(LargeAndOldSearcherDelegate* delegate);
    bool isWaiting() const { return m_waiting && !m_done; }
    const std::shared_ptr<HomeCensus>& census() const { return m_census; }

private:
    std::shared_ptr<HomeCensus> m_census;
    std::uint64_t m_generation;
    bool m_log;
    bool m_waiting = false;
    bool m_done = false;
    std::shared_ptr<bool> m_alive;
};

} // namespace diskusage
