#include "platform/desktop/RunningApplication.h"

#include <QFile>

#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// Field 22 of /proc/<pid>/stat (after the parenthesised command, which may hold spaces).
quint64 startTimeOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = f.readAll();
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // fields[0] is field 3 (state); field 22 is fields[19]. A zombie has ended.
    if (fields.isEmpty() || fields[0] == "Z" || fields[0] == "X")
        return 0;
    return fields.size() > 19 ? fields[19].toULongLong() : 0;
}

bool sendSignal(const RunningApplication& app, int sig)
{
    if (app.pid <= 0 || app.isTerminated())
        return false;
#ifdef SYS_pidfd_open
    const int fd = int(syscall(SYS_pidfd_open, pid_t(app.pid), 0));
    if (fd >= 0) {
        // Re-check after pinning the process, so the signal cannot reach a reused pid.
        bool ok = startTimeOf(app.pid) == app.startTime && syscall(SYS_pidfd_send_signal, fd, sig, nullptr, 0) == 0;
        ::close(fd);
        return ok;
    }
#endif
    return ::kill(pid_t(app.pid), sig) == 0;
}

} // namespace

bool RunningApplication::isCurrentApplication() const
{
    return pid == qint64(::getpid());
}

bool RunningApplication::isTerminated() const
{
    if (pid <= 0)
        return true;
    const quint64 now = startTimeOf(pid);
    return now == 0 || (startTime != 0 && now != startTime);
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
