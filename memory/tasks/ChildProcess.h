#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <sys/types.h>

namespace memory {

// A program started directly (posix_spawn, no shell) that this process follows itself, so its
// end is seen even when its pid is reused later. Optionally with pipes on its standard input and
// output; standard error is inherited. Not thread-safe, except that the output descriptor may be
// read on another thread.
class ChildProcess {
public:
    struct Options {
        bool pipeInput = false; // else /dev/null
        bool pipeOutput = false; // else inherited
        bool ownProcessGroup = false; // the child leads a new process group
    };

    ChildProcess() = default;
    ~ChildProcess(); // closes the pipes; a child still running is left to finish and reaped
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // argv[0] is the program's absolute path.
    bool start(const QStringList& argv, Options options);
    bool start(const QStringList& argv) { return start(argv, Options()); }
    pid_t pid() const { return m_pid; }

    // Writes all bytes to the child's input; false when the child closed it.
    bool write(const QByteArray& bytes);
    void closeInput();
    int outputDescriptor() const { return m_output; }

    // Without waiting: the exit status once the child has ended (128 + n after signal n).
    std::optional<int> poll();
    int wait();
    bool hasExited() const { return m_status.has_value(); }

private:
    void record(int rawStatus);

    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::optional<int> m_status;
};

} // namespace memory
