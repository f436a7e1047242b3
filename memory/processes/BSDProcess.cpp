/*
 * Lists the processes found below a root folder, kernel threads and zombies included; processList
 * reduces each to name, pid and parent pid as text.
 */
#include "memory/processes/BSDProcess.h"

#include "platform/kernel/Processes.h"

namespace memory {

std::vector<platform::kernel::ProcessRecord> BSDProcess::allProcesses(const std::filesystem::path& root)
{
    platform::kernel::ProcessReadOptions options;
    options.includeKernelThreads = true;
    options.includeZombies = true;
    // The status details are not read; processList does not need them.
    options.readStatus = false;
    return platform::kernel::processes(root, options);
}

std::vector<BSDProcess::Raw> BSDProcess::processList(const std::filesystem::path& root)
{
    std::vector<Raw> out;
    for (const auto& r : allProcesses(root))
        out.push_back({QString::fromStdString(r.name), QString::number(r.pid), QString::number(r.ppid)});
    return out;
}

} // namespace memory
