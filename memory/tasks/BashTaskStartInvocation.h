/*
 * Carries one script run from a task to the start behaviour, with the callbacks for its result and
 * its end.
 */
#pragma once

#include "memory/tasks/BashTaskExecutionResult.h"
#include "memory/tasks/ScriptExecutionParameters.h"

#include <functional>
#include <memory>
#include <optional>

namespace memory {

struct BashTaskStartInvocation {
    ScriptExecutionParameters parameters;
    std::optional<double> timeout;
    std::shared_ptr<UserScriptTaskDelegate> delegate;
    std::function<void(const BashTaskExecutionResult&)> resultHandler;
    // Call this last: it removes the folder holding the output.
    std::function<void()> executionCompletion;
};

} // namespace memory
