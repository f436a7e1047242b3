/*
 * Builds small shell scripts and runs them through BashTaskFactory, reducing the task's result to
 * a yes or no. Requests with no Linux counterpart, and launch agent code that asks for privileges,
 * are logged and run nothing; where such a request takes a callback, it gets false.
 */
#include "memory/tasks/CustomBashScript.h"

#include "memory/tasks/BashTaskFactory.h"
#include "memory/tasks/ShellPath.h"
#include "platform/core/dispatch/Dispatch.h"

#include <QtGlobal>

namespace memory {

std::shared_ptr<CustomBashScript> CustomBashScript::waitSeconds(const QString& seconds)
{
    return std::make_shared<CustomBashScript>(QStringLiteral("sleep ") + ShellPath(seconds).singleQuoted(), false);
}

std::shared_ptr<CustomBashScript> CustomBashScript::open(const QString& path)
{
    // Without quoting, the shell would split a path such as "My File.pdf" into two arguments.
    return std::make_shared<CustomBashScript>(QStringLiteral("xdg-open ") + ShellPath(path).singleQuoted(), false);
}

void CustomBashScript::run(std::shared_ptr<BashScript> script, std::function<void(bool)> completion)
{
    BashTaskFactory factory(std::move(script));
    // Only taskPerformed is passed on; error details from the script's output are dropped here. An
    // empty completion is allowed.
    factory.completion = [completion](const BashTaskExecutionResult& result) {
        if (completion)
            completion(result.taskPerformed);
    };
    factory.start();
}

void CustomBashScript::runBashTaskToSynchronizeDockDefaultsUsingPlistAtPath(
    const QString& path, std::function<void(bool)> completion)
{
    qInfo("CustomBashScript: no Dock to import %s into; not performed", qUtf8Printable(path));
    // Answering through the main queue means the callback does not run inside this call, just as
    // with a script that was really run.
    platform::dispatch::main().async([completion] {
        if (completion)
            completion(false);
    });
}

void CustomBashScript::runKillAllPreferences()
{
    qInfo("CustomBashScript: no preferences cache to restart; not performed");
}

void CustomBashScript::changeLoginItemsByCode(const QString& code, std::function<void(bool)> completion)
{
    // The code becomes the script text unchanged and runs with the user's own rights, so the
    // caller must do any quoting it needs.
    run(std::make_shared<CustomBashScript>(code, false), std::move(completion));
}

void CustomBashScript::changeLaunchAgentByCode(
    const QString& code, bool usingPrivileges, std::function<void(bool)> completion)
{
    // A launch agent is the user's own; text from a caller never runs as root.
    if (usingPrivileges) {
        qWarning("CustomBashScript: launch agent code is not run with administrator rights; not performed");
        platform::dispatch::main().async([completion] {
            if (completion)
                completion(false);
        });
        return;
    }
    run(std::make_shared<CustomBashScript>(code, false), std::move(completion));
}

} // namespace memory
