#pragma once

namespace foundation {

enum class ZTCommonShellInfoRequestType : int {
    MachineArchitecture = 0, // "uname -m"
    LoginConsoleRights = 1, // "security authorizationdb read system.login.console"
};

} // namespace foundation
