#pragma once

#include "memory/tasks/BashScript.h"
#include "memory/tasks/BashTaskExecutionResult.h"
#include "memory/tasks/UserScriptTaskDelegate.h"

#include <functional>
#include <memory>
#include <optional>

namespace memory {

// Builds one task for a script and starts it. The outcome reaches `completion`, once, on the
// main queue.
struct BashTaskFactory {
    std::shared_ptr<BashScript> bashScript;
    std::shared_ptr<UserScriptTaskDelegate> delegate;
    std::function<void(const BashTaskExecutionResult&)> completion;
    std::optional<double> timeout;
    bool forceAppleScriptStart = false;

    explicit BashTaskFactory(std::shared_ptr<BashScript> script) : bashScript(std::move(script)) {}
    void start() const;
};

} // namespace memory
