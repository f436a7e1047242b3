#pragma once

#include "memory/tasks/BashTaskFactory.h"

#include <QString>

#include <functional>
#include <optional>

namespace memory {

// Copies the application bundle into a destination folder (the user's ~/Applications) through
// one shell task. The block gets the destination folder when the copy has succeeded, however long
// it took; it is not called when the copy fails.
class MoveToApplicationsPerformer {
public:
    void moveAppAtPath(
        const QString& bundlePath, const QString& destinationFolder, std::function<void(const QString&)> completion);

private:
    std::optional<BashTaskFactory> bashFactory;
};

} // namespace memory
