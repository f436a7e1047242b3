/*
 * Holds running tasks in a set, entered and left through the listener callbacks each task makes.
 */
#include "memory/tasks/BashTasksManager.h"

#include "memory/tasks/BashSudoLauncher.h"

namespace memory {

BashTasksManager::BashTasksManager() : m_sudoLauncher(std::make_unique<BashSudoLauncher>()) {}

BashTasksManager& BashTasksManager::shared()
{
    // Tasks keep a plain pointer to this object as their listener, so it must outlast them all.
    static BashTasksManager* instance = new BashTasksManager();
    return *instance;
}

void BashTasksManager::start(const std::shared_ptr<BashTask>& task)
{
    task->start(this);
}

void BashTasksManager::taskDidStart(BashTask& task)
{
    m_tasks.insert(task.shared_from_this());
}

void BashTasksManager::taskDidFinish(BashTask& task)
{
    m_tasks.erase(task.shared_from_this());
}

} // namespace memory
