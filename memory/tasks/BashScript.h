#pragma once

#include <QString>

namespace memory {

// A shell script a task runs once: its text and whether it needs root.
class BashScript {
public:
    virtual ~BashScript() = default;
    virtual bool requireAdminPrivileges() const = 0;
    // buildScript may run on a background queue.
    virtual bool allowBackgroundBuild() const = 0;
    virtual QString buildScript() const = 0;
};

} // namespace memory
