#include "platform/desktop/RunningApplication.h"

#include "platform/desktop/SignalDelivery.h"
#include "platform/kernel/Processes.h"

#include <csignal>
#include <unistd.h>

namespace platform {

namespace {

// The start time of the live (not zombie) process with this pid; 0 when there is none.
quint64 startTimeOf(qint64 pid, const std::filesystem::path& root)
{
    kernel::ProcessReadOptions options;
    options.readStatus = false;
    auto now = kernel::readProcess(pid_t(pid), root, options);
    return now ? now->startTime : 0;
}

bool sendSignal(const RunningApplication& app, int sig)
{
    if (app.pid <= 0 || app.root != "/" || app.isTerminated())
        return false;
    return SignalDelivery::system().send(pid_t(app.pid), app.startTime, sig);
}

} // namespace

RunningApplication::RunningApplication(const RunningApplication& other)
    : pid(other.pid),
      startTime(other.startTime),
      bundleIdentifier(other.bundleIdentifier),
      localizedName(other.localizedName),
      iconName(other.iconName),
      bundlePath(other.bundlePath),
      executablePath(other.executablePath),
      activationPolicy(other.activationPolicy),
      root(other.root),
      m_terminated(other.m_terminated.load())
{
}

RunningApplication& RunningApplication::operator=(const RunningApplication& other)
{
    pid = other.pid;
    startTime = other.startTime;
    bundleIdentifier = other.bundleIdentifier;
    localizedName = other.localizedName;
    iconName = other.iconName;
    bundlePath = other.bundlePath;
    executablePath = other.executablePath;
    activationPolicy = other.activationPolicy;
    root = other.root;
    m_terminated = other.m_terminated.load();
    return *this;
}

bool RunningApplication::isCurrentApplication() const
{
    return root == "/" && pid == qint64(::getpid());
}

bool RunningApplication::isTerminated() const
{
    if (m_terminated.load())
        return true;
    const quint64 now = pid > 0 ? startTimeOf(pid, root) : 0;
    if (now == 0 || (startTime != 0 && now != startTime)) {
        m_terminated = true;
        return true;
    }
    return false;
}

bool RunningApplication::terminate() const
{
    return sendSignal(*this, SIGTERM);
}
bool RunningApplication::forceTerminate() const
{
    return sendSignal(*this, SIGKILL);
}

} // namespace platform
