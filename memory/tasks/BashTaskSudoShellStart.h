#pragma once

#include "memory/tasks/BashTaskStartBehaviour.h"

namespace memory {

// Hands administrator scripts to the root shell loop.
class BashTaskSudoShellStart final : public BashTaskStartBehaviour {
public:
    void start(BashTaskStartInvocation invocation) override;
};

} // namespace memory
