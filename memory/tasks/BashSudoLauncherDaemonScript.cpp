/*
 * Returns the loop text kept in RootLoopProtocol, beside the protocol it speaks.
 */
#include "memory/tasks/BashSudoLauncherDaemonScript.h"

#include "memory/tasks/RootLoopProtocol.h"

namespace memory {

QString BashSudoLauncherDaemonScript::buildScript() const
{
    return RootLoopProtocol::loopText();
}

} // namespace memory
