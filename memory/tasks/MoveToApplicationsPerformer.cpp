#include "memory/tasks/MoveToApplicationsPerformer.h"

#include "memory/tasks/MoveFileUsingShellBashScript.h"

namespace memory {

void MoveToApplicationsPerformer::moveAppAtPath(
    const QString& bundlePath, const QString& destinationFolder, std::function<void(const QString&)> completion)
{
    BashTaskFactory factory(std::make_shared<MoveFileUsingShellBashScript>(bundlePath, destinationFolder));
    // No time-out: a task reports once, so a slow copy would never report its end.
    factory.completion = [completion, destinationFolder](const BashTaskExecutionResult& result) {
        if (result.taskPerformed && completion)
            completion(destinationFolder);
    };
    bashFactory = factory;
    factory.start();
}

} // namespace memory
