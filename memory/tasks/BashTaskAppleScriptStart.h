#pragma once

#include "memory/tasks/BashTaskStartBehaviour.h"
#include "memory/tasks/ChildProcess.h"

#include <memory>
#include <optional>

namespace memory {

// Runs a script through the user task service (with pkexec when asked) and follows the started
// process, our own child, until it ends; a non-zero exit status is a failure.
class BashTaskAppleScriptStart final : public BashTaskStartBehaviour,
                                       public std::enable_shared_from_this<BashTaskAppleScriptStart> {
public:
    void start(BashTaskStartInvocation invocation) override;
    void didRun(bool success, std::optional<pid_t> processIdentifier, std::shared_ptr<ChildProcess> process);
    void report(const BashTaskExecutionResult& result);
    void poll();

private:
    std::optional<pid_t> taskProcessId;
    std::shared_ptr<ChildProcess> m_process;
    QString outputPath;
    std::function<void(const BashTaskExecutionResult&)> resultHandler;
    std::function<void()> executionCompletion;
    std::optional<double> timeout;
    std::optional<double> timeoutStartDate;
};

} // namespace memory
