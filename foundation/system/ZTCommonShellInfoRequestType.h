#pragma once

enum class ZTCommonShellInfoRequestType : int {
    MachineArchitecture = 0, // "uname -m"
    LoginConsoleRights = 1, // "security authorizationdb read system.login.console"
};
