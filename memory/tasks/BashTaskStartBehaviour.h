#pragma once

#include "memory/tasks/BashTaskStartInvocation.h"

// How a task's script file gets run.
class BashTaskStartBehaviour {
public:
    virtual ~BashTaskStartBehaviour() = default;
    virtual void start(BashTaskStartInvocation invocation) = 0;
};
