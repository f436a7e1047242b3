/*
 * Builds the shared overloads and the blocking sync() on the virtual async() and after() of the
 * concrete queue.
 */
#include "platform/core/dispatch/Queue.h"

#include <semaphore>

namespace platform::dispatch {

Queue::~Queue() = default;

void Queue::async(WorkItemPtr item)
{
    async([item = std::move(item)] { item->perform(); });
}

WorkItemPtr Queue::after(double seconds, Block block)
{
    return after(seconds, WorkItem::create(std::move(block)));
}

void Queue::sync(const Block& block)
{
    if (isCurrent()) {
        block();
        return;
    }
    std::binary_semaphore done(0);
    // Capturing by reference works because this frame stays in acquire() until the block has
    // finished.
    async([&] {
        block();
        done.release();
    });
    done.acquire();
}

} // namespace platform::dispatch
