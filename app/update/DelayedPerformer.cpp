/*
 * Queues blocks until a first flush, which comes from a timer or a direct call; from then on,
 * added blocks run at once on the calling thread. m_lock guards the waiting flag and the queued
 * blocks.
 */
#include "app/update/DelayedPerformer.h"

#include "platform/core/dispatch/Queue.h"
#include "platform/core/dispatch/WorkItem.h"

namespace app {

DelayedPerformer::DelayedPerformer(double waitingInterval, platform::dispatch::Queue& queue)
    : m_waitingInterval(waitingInterval), m_queue(&queue)
{
}

DelayedPerformer::~DelayedPerformer()
{
    if (m_pending)
        m_pending->cancel();
}

bool DelayedPerformer::shouldWait() const
{
    std::lock_guard lock(m_lock);
    return m_shouldWait;
}

void DelayedPerformer::performAllOperations()
{
    std::vector<Block> blocks;
    {
        std::lock_guard lock(m_lock);
        m_shouldWait = false;
        blocks.swap(m_blocks);
    }
    // Runs outside the lock, so a block may add another one without deadlocking; that one runs
    // immediately.
    for (const Block& block : blocks)
        block();
}

void DelayedPerformer::addPostUpdateWithBlock(Block block)
{
    bool runNow = false;
    {
        std::lock_guard lock(m_lock);
        if (m_shouldWait)
            m_blocks.push_back(block);
        else
            runNow = true;
    }
    if (runNow && block)
        block();
}

void DelayedPerformer::restartWaiting()
{
    std::lock_guard lock(m_lock);
    if (!m_shouldWait)
        return;
    if (m_pending)
        m_pending->cancel();
    // The weak pointer lets the queued work notice that the performer is gone and skip the flush.
    std::weak_ptr<int> alive = m_alive;
    m_pending = platform::dispatch::WorkItem::create([this, alive] {
        if (alive.lock())
            performAllOperations();
    });
    m_queue->after(m_waitingInterval, m_pending);
}

} // namespace app
