/*
 * Passes the invocation to the manager's one launcher, so administrator scripts share a single
 * queue.
 */
#include "memory/tasks/BashTaskSudoShellStart.h"

#include "memory/tasks/BashSudoLauncher.h"
#include "memory/tasks/BashTasksManager.h"

namespace memory {

void BashTaskSudoShellStart::start(BashTaskStartInvocation invocation)
{
    BashTasksManager::shared().sudoLauncher().enqueue(std::move(invocation));
}

} // namespace memory
