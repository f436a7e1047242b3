#pragma once

#include "memory/tasks/BashScript.h"
#include "memory/tasks/BashTaskExecutionResult.h"
#include "memory/tasks/BashTaskListener.h"
#include "memory/tasks/BashTaskStartBehaviour.h"
#include "memory/tasks/UserScriptTaskDelegate.h"

#include <functional>
#include <memory>
#include <optional>

namespace memory {

// One shell script run once: written into a private folder of its own, handed to a start
// behaviour, reported to its caller once on the main queue, its folder removed at the end.
class BashTask : public std::enable_shared_from_this<BashTask> {
public:
    BashTask(std::shared_ptr<BashScript> script, std::shared_ptr<BashTaskStartBehaviour> behaviour,
        std::weak_ptr<UserScriptTaskDelegate> delegate, std::function<void(const BashTaskExecutionResult&)> completion,
        std::optional<double> timeout);
    virtual ~BashTask() = default;

    // A second call does nothing. The listener must outlive the task (the shared manager does).
    virtual void start(BashTaskListener* listener);
    virtual void scriptDidBuild(const QString& script);
    virtual void execute(const QString& scriptPath);
    virtual void report(const BashTaskExecutionResult& result);
    virtual void finishExecution();

    const BashScript& script() const { return *m_script; }
    bool isStarted() const { return m_isStarted; }
    const QString& shellScriptFolder() const { return m_shellScriptFolder; }
    static QString scriptFileName() { return QStringLiteral("script.sh"); }
    static QString outputFileName() { return QStringLiteral("output.txt"); }

private:
    BashTaskListener* m_listener = nullptr;
    std::weak_ptr<UserScriptTaskDelegate> m_appleScriptDelegate;
    bool m_isStarted = false;
    std::shared_ptr<BashScript> m_script;
    std::function<void(const BashTaskExecutionResult&)> m_completion;
    QString m_shellScriptFolder;
    std::optional<double> m_timeout;
    std::shared_ptr<BashTaskStartBehaviour> m_behaviour;
};

} // namespace memory
