/*
 * Moves a bundle through a bash task; the caller's completion gets the destination folder, and
 * just when the result says the task was performed.
 */
#include "memory/MoveToApplicationsPerformer.h"

#include "memory/MoveFileUsingShellBashScript.h"

void MoveToApplicationsPerformer::moveAppAtPath(const QString& bundlePath, const QString& destinationFolder,
                                                std::function<void(const QString&)> completion)
{
    BashTaskFactory factory(std::make_shared<MoveFileUsingShellBashScript>(bundlePath, destinationFolder));
    factory.timeout = 4.0;
    factory.completion = [completion, destinationFolder](const BashTaskExecutionResult& result) {
        if (result.taskPerformed && completion)
            completion(destinationFolder);
    };
    // Copied after timeout and completion are set, so the member carries both.
    bashFactory = factory;
    factory.start();
}
