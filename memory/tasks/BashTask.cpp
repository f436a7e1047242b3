/*
 * Takes one script from text to a finished run. start builds the text on a background or the main
 * queue, scriptDidBuild writes it into a new temporary folder, and execute passes the path to the
 * start behaviour on the main queue. The behaviour calls back into report and finishExecution. The
 * queued steps and callbacks hold a shared pointer to the task, so a shared_ptr must already own
 * it when start is called.
 */
#include "memory/tasks/BashTask.h"

#include "memory/tasks/ExclusiveFile.h"
#include "platform/core/FileManager.h"
#include "platform/core/Paths.h"
#include "platform/core/dispatch/Dispatch.h"

namespace memory {

BashTask::BashTask(std::shared_ptr<BashScript> script, std::shared_ptr<BashTaskStartBehaviour> behaviour,
    std::weak_ptr<UserScriptTaskDelegate> delegate, std::function<void(const BashTaskExecutionResult&)> completion,
    std::optional<double> timeout)
    : m_appleScriptDelegate(std::move(delegate)),
      m_script(std::move(script)),
      m_completion(std::move(completion)),
      m_timeout(timeout),
      m_behaviour(std::move(behaviour))
{
}

void BashTask::start(BashTaskListener* listener)
{
    if (m_isStarted)
        return;
    m_isStarted = true;
    m_listener = listener;
    // The listener hears of the start before the build is queued, so the manager already holds the
    // task when the first asynchronous step runs.
    if (m_listener)
        m_listener->taskDidStart(*this);
    auto self = shared_from_this();
    auto build = [self] { self->scriptDidBuild(self->m_script->buildScript()); };
    if (m_script->allowBackgroundBuild())
        platform::dispatch::global(platform::dispatch::QoS::Background).async(build);
    else
        platform::dispatch::main().async(build);
}

void BashTask::scriptDidBuild(const QString& script)
{
    auto folder = platform::Paths::makeTemporaryDirectory(QStringLiteral("bashtask"));
    QString error;
    if (folder) {
        m_shellScriptFolder = folder.value();
        const QString path = m_shellScriptFolder + QLatin1Char('/') + scriptFileName();
        auto written = writeExclusiveFile(path, script.toUtf8());
        if (written) {
            auto self = shared_from_this();
            platform::dispatch::main().async([self, path] { self->execute(path); });
            return;
        }
        error = written.error();
    } else {
        error = folder.error();
    }
    // A folder or file that could not be made still ends the task in the usual way: the caller
    // gets taskPerformed false with one error of code 0, and the listener is told of the end.
    BashTaskExecutionResult result;
    result.errors = std::vector<BashTaskError>{{QStringLiteral("NSCocoaErrorDomain"), 0, error}};
    report(result);
    finishExecution();
}

void BashTask::execute(const QString& scriptPath)
{
    ScriptExecutionParameters parameters;
    parameters.scriptPath = scriptPath;
    parameters.useAdminPrivileges = m_script->requireAdminPrivileges();
    parameters.outputPath = m_shellScriptFolder.isEmpty() ? QStringLiteral("/dev/null")
                                                          : m_shellScriptFolder + QLatin1Char('/') + outputFileName();
    auto self = shared_from_this();
    BashTaskStartInvocation invocation;
    invocation.parameters = parameters;
    invocation.timeout = m_timeout;
    invocation.delegate = m_appleScriptDelegate.lock();
    invocation.resultHandler = [self](const BashTaskExecutionResult& result) { self->report(result); };
    invocation.executionCompletion = [self] { self->finishExecution(); };
    m_behaviour->start(std::move(invocation));
}

void BashTask::report(const BashTaskExecutionResult& result)
{
    auto self = shared_from_this();
    platform::dispatch::main().async([self, result] {
        // Emptying the handler makes the first result win: after a timeout has been reported, the
        // result from the script's real end finds no handler and is dropped. This runs only on the
        // main queue, so it needs no lock.
        if (auto completion = std::move(self->m_completion)) {
            self->m_completion = nullptr;
            completion(result);
        }
    });
}

void BashTask::finishExecution()
{
    // The path is empty when the folder could not be made, and then there is nothing to remove. If
    // only writing the script failed, the folder exists and goes here.
    if (!m_shellScriptFolder.isEmpty())
        platform::FileManager::removeItem(m_shellScriptFolder);
    auto self = shared_from_this();
    platform::dispatch::main().async([self] {
        if (self->m_listener)
            self->m_listener->taskDidFinish(*self);
    });
}

} // namespace memory
