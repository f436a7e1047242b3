/*
 * Builds the daemon's script by returning RootLoopProtocol's loop text unchanged.
 */
#include "memory/BashSudoLauncherDaemonScript.h"

#include "memory/RootLoopProtocol.h"

QString BashSudoLauncherDaemonScript::buildScript() const
{
    return RootLoopProtocol::loopText();
}
