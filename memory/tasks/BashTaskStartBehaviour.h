#pragma once

#include "memory/tasks/BashTaskStartInvocation.h"

namespace memory {

// How a task's script file gets run.
class BashTaskStartBehaviour {
public:
    virtual ~BashTaskStartBehaviour() = default;
    virtual void start(BashTaskStartInvocation invocation) = 0;
};

} // namespace memory
