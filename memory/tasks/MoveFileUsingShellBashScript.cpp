#include "memory/tasks/MoveFileUsingShellBashScript.h"

#include "memory/tasks/ShellPath.h"

namespace memory {

QString MoveFileUsingShellBashScript::buildScript() const
{
    // The download quarantine mark has no Linux meaning, so there is nothing to clear.
    return QStringLiteral(" cp -a ") + ShellPath(m_fromPath).singleQuoted() + QLatin1Char(' ')
        + ShellPath(m_toPath).singleQuoted();
}

} // namespace memory
