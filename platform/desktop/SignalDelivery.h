#pragma once

#include <QtGlobal>

#include <functional>

#include <sys/types.h>

namespace platform {

// Sends a signal to the process seen as (pid, start time) and to no other: the start time is
// read again after the process is pinned by a pidfd, or right before kill() where no pidfd can
// be had (kernels before 5.3, no descriptor left). The system calls are members so that each road
// can be taken on any kernel.
struct SignalDelivery {
    std::function<int(pid_t)> pidfdOpen; // a descriptor, or -1
    std::function<int(int fd, int sig)> pidfdSendSignal; // 0 when sent
    std::function<int(pid_t, int sig)> kill; // 0 when sent
    std::function<quint64(pid_t)> startTime; // of the live process with this pid; 0 when none

    // The system's calls, with the start time read from /proc.
    static SignalDelivery system();

    bool send(pid_t pid, quint64 expectedStartTime, int sig) const;
};

} // namespace platform
