#include "memory/tasks/MoveToApplicationsPerformer.h"

#include "memory/tasks/MoveFileUsingShellBashScript.h"

void MoveToApplicationsPerformer::moveAppAtPath(
    const QString& bundlePath, const QString& destinationFolder, std::function<void(const QString&)> completion)
{
    BashTaskFactory factory(std::make_shared<MoveFileUsingShellBashScript>(bundlePath, destinationFolder));
    factory.timeout = 4.0;
    factory.completion = [completion, destinationFolder](const BashTaskExecutionResult& result) {
        // A copy still running at the time-out is not a finished bundle: no success then.
        if (result.taskPerformed && !result.timedOut && completion)
            completion(destinationFolder);
    };
    bashFactory = factory;
    factory.start();
}
