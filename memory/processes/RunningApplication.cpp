/*
 * Answers whether an application's main process still runs by re-reading its process record and
 * remembering the end once seen.
 */
#include "memory/processes/RunningApplication.h"

#include "platform/kernel/Processes.h"

#include <unistd.h>

RunningApplication::RunningApplication(pid_t pid, uint64_t startTime, QString desktopId, QString localizedName,
    QString bundleURL, ActivationPolicy policy, std::filesystem::path procRoot)
    : m_pid(pid),
      m_startTime(startTime),
      m_desktopId(std::move(desktopId)),
      m_localizedName(std::move(localizedName)),
      m_bundleURL(std::move(bundleURL)),
      m_policy(policy),
      m_root(std::move(procRoot))
{
}

bool RunningApplication::isCurrent() const
{
    // Under another root an equal pid may name a different process, so it proves nothing.
    return m_root == "/" && m_pid == ::getpid();
}

bool RunningApplication::isTerminated() const
{
    if (m_terminated.load())
        return true;
    platform::kernel::ProcessReadOptions options;
    options.readStatus = false;
    options.readCgroup = false;
    options.readExecutable = false;
    auto now = platform::kernel::readProcess(m_pid, m_root, options);
    // A reused pid has a different start time: recorded 500, now 900, means the original process
    // ended.
    if (!now || now->startTime != m_startTime) {
        m_terminated = true;
        return true;
    }
    return false;
}
