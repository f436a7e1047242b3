#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "memory/processes/ProcessRow.h"

namespace platform::dispatch {
class Queue;
}

namespace memory {
class ProcessesManager;
}

namespace app {

// Where the panel's process table gets its rows: applications by memory, largest first. The
// completion runs on the main queue.
class ProcessListSource {
public:
    virtual ~ProcessListSource() = default;
    virtual void fetch(std::function<void(std::vector<memory::ProcessRow>)> completion) = 0;

    // Over the memory engine's shared process list.
    static std::shared_ptr<ProcessListSource> system();
    // Over a list of one's own; `mainQueue` none: the main queue. Both must outlive the source.
    static std::shared_ptr<ProcessListSource> over(
        memory::ProcessesManager& manager, platform::dispatch::Queue* mainQueue = nullptr);
};

} // namespace app
