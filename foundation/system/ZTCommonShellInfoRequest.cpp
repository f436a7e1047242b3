/*
 * Maps a request type to a fixed command line and runs it through a new ZTLiteShellManagerImpl,
 * giving back the printed text, error output included.
 */
#include "foundation/system/ZTCommonShellInfoRequest.h"

#include "foundation/system/ZTLiteShellManagerImpl.h"

namespace foundation {

QString ZTCommonShellInfoRequest::commandLine(ZTCommonShellInfoRequestType type)
{
    switch (type) {
    case ZTCommonShellInfoRequestType::MachineArchitecture:
        return QStringLiteral("uname -m");
    case ZTCommonShellInfoRequestType::LoginConsoleRights:
        return QStringLiteral("security authorizationdb read system.login.console");
    }
    // Reached for a value outside the enumeration; makeRequestWithType takes the empty text as "no
    // command" and starts no shell.
    return {};
}

std::optional<QString> ZTCommonShellInfoRequest::makeRequestWithType(ZTCommonShellInfoRequestType type)
{
    const QString command = commandLine(type);
    if (command.isEmpty())
        return std::nullopt;
    return makeRequestWithShellCommand(command);
}

std::optional<QString> ZTCommonShellInfoRequest::makeRequestWithShellCommand(const QString& commandLine)
{
    return ZTLiteShellManagerImpl().run(commandLine);
}

} // namespace foundation
