#pragma once

#include "memory/tasks/BashTask.h"
#include "memory/tasks/BashTaskListener.h"

#include <memory>
#include <set>

namespace memory {

class BashSudoLauncher;

// Keeps every running task alive from its start to its end, and owns the one root launcher.
// Created on first use on the main thread, never freed.
class BashTasksManager final : public BashTaskListener {
public:
    static BashTasksManager& shared();

    void start(const std::shared_ptr<BashTask>& task);
    void taskDidStart(BashTask& task) override;
    void taskDidFinish(BashTask& task) override;

    BashSudoLauncher& sudoLauncher() { return *m_sudoLauncher; }
    size_t runningTaskCount() const { return m_tasks.size(); }

private:
    BashTasksManager();
    std::set<std::shared_ptr<BashTask>> m_tasks;
    std::unique_ptr<BashSudoLauncher> m_sudoLauncher;
};

} // namespace memory
