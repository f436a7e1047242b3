#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::dispatch {
class Queue;
class WorkItem;
} // namespace platform::dispatch

namespace app {

// Holds blocks back until the update cycle after launch has settled, or until a waiting time
// has passed; after its first flush every block runs at once.
class DelayedPerformer {
public:
    using Block = std::function<void()>;

    // `queue` runs the delayed flush (the main queue in the application).
    DelayedPerformer(double waitingInterval, platform::dispatch::Queue& queue);
    ~DelayedPerformer();

    double waitingInterval() const { return m_waitingInterval; }
    void setWaitingInterval(double seconds) { m_waitingInterval = seconds; }
    bool shouldWait() const;

    void performAllOperations();
    // Runs the block now when the performer no longer waits; otherwise keeps it.
    void addPostUpdateWithBlock(Block block);
    // Moves the delayed flush to `waitingInterval` from now (nothing once the first flush ran).
    void restartWaiting();

private:
    double m_waitingInterval;
    mutable std::mutex m_lock;
    bool m_shouldWait = true;
    std::vector<Block> m_blocks;
    platform::dispatch::Queue* m_queue;
    std::shared_ptr<platform::dispatch::WorkItem> m_pending;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace app
