#pragma once

#include "memory/tasks/UserScriptTask.h"

#include <QString>

#include <functional>
#include <memory>

namespace memory {

// What a start behaviour runs: the task's script file, whether as root, and where its output goes.
struct ScriptExecutionParameters {
    QString scriptPath;
    bool useAdminPrivileges = false;
    QString outputPath = QStringLiteral("/dev/null");

    // Runs the script through the user task service; the completion runs on the main queue.
    void execute(const std::shared_ptr<UserScriptTaskDelegate>& delegate,
        std::function<void(UserScriptTask::Started)> completion) const;
};

} // namespace memory
