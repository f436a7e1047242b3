#pragma once

#include <string_view>

namespace platform::kernel {

// Programs that only start or interpret other programs (shells, env, interpreters, sandbox and
// runtime launchers). Their file name says nothing about which application runs, so neither a
// desktop entry's Exec nor a process's executable is matched by it.
bool isLauncherProgram(std::string_view fileName);

} // namespace platform::kernel
