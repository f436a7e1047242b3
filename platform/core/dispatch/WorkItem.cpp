#include "platform/core/dispatch/WorkItem.h"

namespace platform::dispatch {

WorkItemPtr WorkItem::create(Block block)
{
    return WorkItemPtr(new WorkItem(std::move(block)));
}

WorkItem::WorkItem(Block block) : m_block(std::move(block)) {}

bool WorkItem::perform()
{
    std::lock_guard lock(m_runMutex);
    if (m_cancelled.load() || !m_block)
        return false;
    m_block();
    return true;
}

void WorkItem::cancel()
{
    m_cancelled.store(true);
    // Wait for a run in flight on another thread; recursive so a block may cancel itself.
    std::lock_guard lock(m_runMutex);
}

bool WorkItem::isCancelled() const
{
    return m_cancelled.load();
}

} // namespace platform::dispatch
