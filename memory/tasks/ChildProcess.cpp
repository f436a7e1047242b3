/*
 * Spawns a program with optional pipes, feeds its input and collects its exit status. start keeps
 * just the parent's pipe ends and closes the child's. poll and wait share m_status: once it is
 * set, both return it without asking the system again, because a reaped pid may already belong to
 * another process.
 */
#include "memory/tasks/ChildProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace memory {

ChildProcess::~ChildProcess()
{
    closeInput();
    if (m_output >= 0)
        ::close(m_output);
    if (m_pid > 0 && !m_status) {
        // Reap it in the background rather than leave a zombie.
        pid_t pid = m_pid;
        // The pid is copied because the thread may outlive this object.
        std::thread([pid] {
            int s;
            while (::waitpid(pid, &s, 0) < 0 && errno == EINTR) {}
        }).detach();
    }
}

bool ChildProcess::start(const QStringList& argv, Options options)
{
    if (argv.isEmpty() || m_pid > 0)
        return false;
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    // O_CLOEXEC keeps the pipe ends out of other children, where a stray copy of the write end
    // would hide the end of input. The copies dup2 makes on 0 and 1 do not carry the flag, so this
    // child keeps them.
    if (options.pipeInput && ::pipe2(in, O_CLOEXEC) != 0)
        return false;
    if (options.pipeOutput && ::pipe2(out, O_CLOEXEC) != 0) {
        if (in[0] >= 0) {
            ::close(in[0]);
            ::close(in[1]);
        }
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.pipeInput)
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (options.pipeOutput)
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);

    // The argument pointers point into storage, which must live until posix_spawn returns.
    std::vector<QByteArray> storage;
    for (const QString& a : argv)
        storage.push_back(a.toLocal8Bit());
    std::vector<char*> args;
    for (auto& s : storage)
        args.push_back(s.data());
    args.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (options.ownProcessGroup) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        // Group 0 means the child's own pid becomes the group's id.
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    pid_t pid = -1;
    int rc = ::posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop the child's ends. Holding out[1] would keep a reader from seeing end of
    // file, and holding in[0] would keep a write from failing once the child has gone.
    if (in[0] >= 0)
        ::close(in[0]);
    if (out[1] >= 0)
        ::close(out[1]);
    if (rc != 0) {
        if (in[1] >= 0)
            ::close(in[1]);
        if (out[0] >= 0)
            ::close(out[0]);
        return false;
    }
    m_pid = pid;
    m_input = in[1];
    m_output = out[0];
    return true;
}

bool ChildProcess::write(const QByteArray& bytes)
{
    if (m_input < 0)
        return false;
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A pipe: send() is not available, so a closed reader must not raise SIGPIPE here.
        sigset_t block, old;
        sigemptyset(&block);
        sigaddset(&block, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &block, &old);
        ssize_t n = ::write(m_input, p, static_cast<size_t>(left));
        // errno is saved at once because the signal calls below may change it.
        int err = errno;
        if (n < 0 && err == EPIPE) {
            // Consume the pending SIGPIPE before unblocking it.
            struct timespec zero = {0, 0};
            sigtimedwait(&block, nullptr, &zero);
        }
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
        if (n < 0) {
            if (err == EINTR)
                continue;
            return false;
        }
        // A pipe may take only part of the bytes, so the loop goes on with the rest; it blocks
        // while the pipe is full.
        p += n;
        left -= n;
    }
    return true;
}

void ChildProcess::closeInput()
{
    if (m_input >= 0) {
        ::close(m_input);
        m_input = -1;
    }
}

void ChildProcess::record(int raw)
{
    // A child killed by signal 9 gets 137, so it cannot pass for a success.
    if (WIFEXITED(raw))
        m_status = WEXITSTATUS(raw);
    else if (WIFSIGNALED(raw))
        m_status = 128 + WTERMSIG(raw);
    else
        m_status = 255;
}

std::optional<int> ChildProcess::poll()
{
    if (m_status || m_pid <= 0)
        return m_status;
    int raw = 0;
    pid_t r = ::waitpid(m_pid, &raw, WNOHANG);
    // A return of 0 means the child is still running, and the status stays empty. ECHILD means its
    // status can no longer be had, so it counts as failure 255.
    if (r == m_pid)
        record(raw);
    else if (r < 0 && errno == ECHILD)
        m_status = 255;
    return m_status;
}

int ChildProcess::wait()
{
    // A child that was never started gives 255 here, whereas poll gives no value.
    if (m_status || m_pid <= 0)
        return m_status.value_or(255);
    int raw = 0;
    pid_t r;
    while ((r = ::waitpid(m_pid, &raw, 0)) < 0 && errno == EINTR) {}
    if (r == m_pid)
        record(raw);
    else
        m_status = 255;
    return *m_status;
}

} // namespace memory
