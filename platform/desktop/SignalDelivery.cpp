#include "platform/desktop/SignalDelivery.h"

#include "platform/kernel/Processes.h"

#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

SignalDelivery SignalDelivery::system()
{
    SignalDelivery d;
    d.pidfdOpen = [](pid_t pid) {
#ifdef SYS_pidfd_open
        return int(::syscall(SYS_pidfd_open, pid, 0));
#else
        (void)pid;
        return -1;
#endif
    };
    d.pidfdSendSignal = [](int fd, int sig) {
#ifdef SYS_pidfd_send_signal
        return int(::syscall(SYS_pidfd_send_signal, fd, sig, nullptr, 0));
#else
        (void)fd;
        (void)sig;
        return -1;
#endif
    };
    d.kill = [](pid_t pid, int sig) { return ::kill(pid, sig); };
    d.startTime = [](pid_t pid) -> quint64 {
        kernel::ProcessReadOptions options;
        options.readStatus = false;
        const auto now = kernel::readProcess(pid, "/", options);
        return now ? now->startTime : 0;
    };
    return d;
}

bool SignalDelivery::send(pid_t pid, quint64 expectedStartTime, int sig) const
{
    if (pid <= 0)
        return false;
    const int fd = pidfdOpen(pid);
    if (fd >= 0) {
        // Re-checked after pinning the process, so the signal cannot reach a reused pid.
        const bool sent = startTime(pid) == expectedStartTime && pidfdSendSignal(fd, sig) == 0;
        ::close(fd);
        return sent;
    }
    // Without a pidfd the pid is only as good as the moment: checked right before the signal.
    if (startTime(pid) != expectedStartTime)
        return false;
    return kill(pid, sig) == 0;
}

} // namespace platform
