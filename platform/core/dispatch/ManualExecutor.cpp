/*
 * Runs queued blocks on the thread that pumps them, against a clock that advance() moves.
 * Immediate and delayed work share one list, and drain() and advance() both repeat runOneDue()
 * until nothing is due by their limit. The mutex covers the list but not the running block, so a
 * block can queue more work.
 */
#include "platform/core/dispatch/ManualExecutor.h"

#include <algorithm>

namespace platform::dispatch {
namespace {
thread_local const ManualExecutor* pumping = nullptr;
}

ManualExecutor::ManualExecutor(QString label) : m_label(std::move(label)), m_clock(1'700'000'000.0) {}

void ManualExecutor::async(Block block)
{
    after(0.0, WorkItem::create(std::move(block)));
}

WorkItemPtr ManualExecutor::after(double seconds, WorkItemPtr item)
{
    std::lock_guard lock(m_mutex);
    m_entries.push_back({m_clock.monotonic() + std::max(0.0, seconds), m_sequence++, item});
    return item;
}

bool ManualExecutor::isCurrent() const
{
    return pumping == this;
}

QString ManualExecutor::label() const
{
    return m_label;
}

const Clock& ManualExecutor::clock() const
{
    return m_clock;
}

bool ManualExecutor::runOneDue(double upTo)
{
    WorkItemPtr item;
    {
        std::lock_guard lock(m_mutex);
        // Equal deadlines fall back to the sequence number, which keeps submission order.
        auto earliest = std::min_element(m_entries.begin(), m_entries.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
        if (earliest == m_entries.end() || earliest->due > upTo)
            return false;
        // With blocks due at +1 and +3, advance(5) runs them with the clock at +1 and +3, then
        // leaves it at +5.
        if (earliest->due > m_clock.monotonic())
            m_clock.advance(earliest->due - m_clock.monotonic());
        item = earliest->item;
        m_entries.erase(earliest);
    }
    // Restored afterwards, so a block that pumps another executor still sees its own as current.
    const ManualExecutor* outer = pumping;
    pumping = this;
    // The result is ignored: a cancelled item counts as one run too.
    item->perform();
    pumping = outer;
    return true;
}

int ManualExecutor::drain()
{
    int count = 0;
    while (runOneDue(m_clock.monotonic()))
        ++count;
    return count;
}

int ManualExecutor::advance(double seconds)
{
    const double target = m_clock.monotonic() + std::max(0.0, seconds);
    int count = 0;
    while (runOneDue(target))
        ++count;
    if (target > m_clock.monotonic())
        m_clock.advance(target - m_clock.monotonic());
    return count;
}

int ManualExecutor::pendingCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_entries.size());
}

} // namespace platform::dispatch
