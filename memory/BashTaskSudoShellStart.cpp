/*
 * Hands a sudo shell task invocation to the shared manager's sudo launcher queue.
 */
#include "memory/BashTaskSudoShellStart.h"

#include "memory/BashSudoLauncher.h"
#include "memory/BashTasksManager.h"

void BashTaskSudoShellStart::start(BashTaskStartInvocation invocation)
{
    BashTasksManager::shared().sudoLauncher().enqueue(std::move(invocation));
}
