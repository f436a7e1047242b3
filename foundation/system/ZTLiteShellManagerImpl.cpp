/*
 * Runs a command line in bash and gives back its merged output: the shell is spawned on a pipe,
 * the pipe is read to its end, the child is reaped and the bytes are decoded. Reading comes before
 * waiting, because a child that has filled the pipe cannot exit until someone empties it.
 */
#include "foundation/system/ZTLiteShellManagerImpl.h"

#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace foundation {

// Spawned here rather than through platform::Task: the output has to be read until every process
// that holds the pipe has closed it, not only until the shell exits.
std::optional<QString> ZTLiteShellManagerImpl::run(const QString& commandLine)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates do not inherit O_CLOEXEC, so the shell keeps the pipe only as its output and
    // error streams.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);

    const QByteArray command = commandLine.toUtf8();
    char bash[] = "/bin/bash";
    char dashC[] = "-c";
    char* argv[] = {bash, dashC, const_cast<char*>(command.constData()), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, bash, &actions, nullptr, argv, environ);
    // The parent's own write end must be closed as well, or the read loop would never see end of
    // file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return std::nullopt;
    }

    QByteArray output;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}

    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for another call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(output);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace foundation
