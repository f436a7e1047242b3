/*
 * Picks the way a script is run, wraps it in a task and gives it to the shared manager, which
 * keeps it alive.
 */
#include "memory/tasks/BashTaskFactory.h"

#include "memory/tasks/BashSudoLauncherDaemonScript.h"
#include "memory/tasks/BashTask.h"
#include "memory/tasks/BashTaskAppleScriptStart.h"
#include "memory/tasks/BashTaskSudoShellStart.h"
#include "memory/tasks/BashTasksManager.h"

namespace memory {

void BashTaskFactory::start() const
{
    std::shared_ptr<BashTaskStartBehaviour> behaviour;
    const bool daemon = dynamic_cast<const BashSudoLauncherDaemonScript*>(bashScript.get()) != nullptr;
    // The loop's own script needs administrator rights too, but it cannot be queued on the loop it
    // is meant to become.
    if (forceAppleScriptStart || !bashScript->requireAdminPrivileges() || daemon)
        behaviour = std::make_shared<BashTaskAppleScriptStart>();
    else
        behaviour = std::make_shared<BashTaskSudoShellStart>();
    auto task = std::make_shared<BashTask>(bashScript, behaviour, delegate, completion, timeout);
    BashTasksManager::shared().start(task);
}

} // namespace memory
