#pragma once

#include "platform/core/dispatch/Block.h"
#include "platform/core/dispatch/WorkItem.h"

#include <QString>

namespace platform {
class Clock;
}

namespace platform::dispatch {

// Where blocks run. Every queue runs blocks in submission order for equal deadlines; async
// never runs a block inline. Higher modules take a Queue& so tests can hand in a ManualExecutor.
class Queue {
public:
    virtual ~Queue();

    virtual void async(Block block) = 0;
    // Runs the item after `seconds` (measured on clock()). Returns the item so it can be cancelled.
    virtual WorkItemPtr after(double seconds, WorkItemPtr item) = 0;
    // True when called from a block running on this queue.
    virtual bool isCurrent() const = 0;
    virtual QString label() const = 0;
    virtual const Clock& clock() const = 0;

    void async(WorkItemPtr item);
    WorkItemPtr after(double seconds, Block block);
    // Runs the block on the queue and waits for it. Called from the queue itself, it runs inline
    // (waiting would deadlock).
    virtual void sync(const Block& block);
};

} // namespace platform::dispatch
