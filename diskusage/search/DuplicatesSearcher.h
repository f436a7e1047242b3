#pragma once

#include "diskusage/search/DuplicatesSearcherDelegate.h"

#include <memory>

namespace diskusage {

class HomeCensus;

// Possible duplicates in the home folder's own entries (hidden ones and the configured names
// left out): files of the same extension and exact size above 1 MiB, widened to files between
// 50,000 bytes and 1 MiB when those above come to less than 100 MiB. Both bands come from the
// scan's one census walk; no file is read.
class DuplicatesSearcher {
public:
    DuplicatesSearcher(std::shared_ptr<HomeCensus> census, std::uint64_t generation, bool calculationLog);
    ~DuplicatesSearcher();

    void findDuplicatesWithDelegate(DuplicatesSearcherDelegate* delegate);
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
