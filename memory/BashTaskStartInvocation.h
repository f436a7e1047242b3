/*
 * Groups a script's parameters, limit, delegate and callbacks into one value.
 */
#pragma once

#include "memory/BashTaskExecutionResult.h"
#include "memory/ScriptExecutionParameters.h"

#include <functional>
#include <memory>
#include <optional>

struct BashTaskStartInvocation {
    ScriptExecutionParameters parameters;
    std::optional<double> timeout;
    std::shared_ptr<UserScriptTaskDelegate> delegate;
    /* Calling an empty std::function throws, so test both callbacks if they may be unset. */
    std::function<void(const BashTaskExecutionResult&)> resultHandler;
    std::function<void()> executionCompletion;
};
