#pragma once

#include "platform/core/dispatch/Block.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace platform::dispatch {

class WorkItem;
using WorkItemPtr = std::shared_ptr<WorkItem>;

// A block that can be cancelled before it runs. Cancelling after it started does not stop it,
// but once cancel() returns on another thread the block is either finished or will never start.
class WorkItem {
public:
    static WorkItemPtr create(Block block);

    // Runs the block unless cancelled; returns whether it ran.
    bool perform();
    void cancel();
    bool isCancelled() const;

private:
    explicit WorkItem(Block block);
    Block m_block;
    std::atomic<bool> m_cancelled{false};
    std::recursive_mutex m_runMutex;
};

} // namespace platform::dispatch
