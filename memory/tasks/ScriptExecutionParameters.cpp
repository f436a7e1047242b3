#include "memory/tasks/ScriptExecutionParameters.h"

namespace memory {

void ScriptExecutionParameters::execute(const std::shared_ptr<UserScriptTaskDelegate>& delegate,
    std::function<void(UserScriptTask::Started)> completion) const
{
    const QStringList arguments{
        scriptPath, useAdminPrivileges ? QStringLiteral("adm") : QString(), UserScriptTask::prompt(), outputPath};
    UserScriptTask::shared().run(arguments, delegate, std::move(completion));
}

} // namespace memory
