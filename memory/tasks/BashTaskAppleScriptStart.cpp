/*
 * Starts a script through its execution parameters and polls the child process on the main queue
 * until it ends. The exit status and the errors read from the output file then become the result,
 * and executionCompletion follows. A timeout only reports early: the process is not stopped and
 * polling goes on, so the task's folder stays until the script has ended.
 */
#include "memory/tasks/BashTaskAppleScriptStart.h"

#include "platform/core/Clock.h"
#include "platform/core/dispatch/Dispatch.h"

namespace memory {

void BashTaskAppleScriptStart::start(BashTaskStartInvocation invocation)
{
    timeout = invocation.timeout;
    outputPath = invocation.parameters.outputPath;
    resultHandler = std::move(invocation.resultHandler);
    executionCompletion = std::move(invocation.executionCompletion);
    auto self = shared_from_this();
    invocation.parameters.execute(invocation.delegate, [self](UserScriptTask::Started started) {
        self->didRun(started.success, started.processIdentifier, started.process);
    });
}

void BashTaskAppleScriptStart::didRun(
    bool success, std::optional<pid_t> processIdentifier, std::shared_ptr<ChildProcess> process)
{
    if (timeout)
        timeoutStartDate = platform::Clock::system().monotonic();
    // A failed start leaves both fields empty, so the first poll skips the waiting branch and
    // reports a failure with status 255.
    if (success) {
        taskProcessId = processIdentifier;
        m_process = std::move(process);
    }
    auto self = shared_from_this();
    platform::dispatch::main().async([self] { self->poll(); });
}

void BashTaskAppleScriptStart::poll()
{
    auto self = shared_from_this();
    if (taskProcessId && m_process && !m_process->poll()) {
        if (timeout && timeoutStartDate && platform::Clock::system().monotonic() - *timeoutStartDate > *timeout) {
            // Clearing the date lets the timeout fire once while polling continues. With a timeout
            // of 1 second the check passes at the first poll beyond it, normally within another
            // half second.
            timeoutStartDate.reset();
            report({true, true, std::nullopt});
        }
        platform::dispatch::main().after(0.5, [self] { self->poll(); });
        return;
    }
    const bool known = taskProcessId.has_value();
    const int status = m_process ? m_process->poll().value_or(255) : 255;
    // The output file is read off the main queue. executionCompletion must come after the read,
    // because it removes the folder that holds the file.
    platform::dispatch::global(platform::dispatch::QoS::UserInitiated).async([self, known, status] {
        BashTaskExecutionResult result;
        result.taskPerformed = known && status == 0;
        result.errors = BashTaskExecutionResult::errorsFromOutputFile(self->outputPath);
        self->report(result);
        if (self->executionCompletion)
            self->executionCompletion();
    });
}

void BashTaskAppleScriptStart::report(const BashTaskExecutionResult& result)
{
    auto self = shared_from_this();
    platform::dispatch::main().async([self, result] {
        if (auto handler = std::move(self->resultHandler)) {
            self->resultHandler = nullptr;
            handler(result);
        }
    });
}

} // namespace memory
