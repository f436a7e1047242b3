/*
 * Packs the factory's settings into a task with a chosen start behaviour and hands it to the
 * shared manager.
 */
#include "memory/BashTaskFactory.h"

#include "memory/BashSudoLauncherDaemonScript.h"
#include "memory/BashTask.h"
#include "memory/BashTaskAppleScriptStart.h"
#include "memory/BashTaskSudoShellStart.h"
#include "memory/BashTasksManager.h"

void BashTaskFactory::start() const
{
    std::shared_ptr<BashTaskStartBehaviour> behaviour;
    // The daemon script takes the AppleScript start even when it requires admin privileges; other
    // such scripts use the sudo shell unless forced.
    const bool daemon = dynamic_cast<const BashSudoLauncherDaemonScript*>(bashScript.get()) != nullptr;
    if (forceAppleScriptStart || !bashScript->requireAdminPrivileges() || daemon)
        behaviour = std::make_shared<BashTaskAppleScriptStart>();
    else
        behaviour = std::make_shared<BashTaskSudoShellStart>();
    auto task = std::make_shared<BashTask>(bashScript, behaviour, delegate, completion, timeout);
    BashTasksManager::shared().start(task);
}
