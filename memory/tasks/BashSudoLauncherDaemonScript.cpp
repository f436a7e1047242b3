#include "memory/tasks/BashSudoLauncherDaemonScript.h"

#include "memory/tasks/RootLoopProtocol.h"

QString BashSudoLauncherDaemonScript::buildScript() const
{
    return RootLoopProtocol::loopText();
}
