#pragma once

#include "memory/tasks/ChildProcess.h"
#include "memory/tasks/RootLoopProtocol.h"

#include <functional>
#include <memory>
#include <thread>

namespace platform::dispatch {
class Queue;
}

namespace memory {

// The running root loop: its input for the key and command lines, a reader thread for its
// answer frames. The loop leads a process group of its own. Frames and the exit are delivered on
// the given queue.
class RootLoopProcess {
public:
    using FrameHandler = std::function<void(const RootLoopProtocol::Frame&)>;
    using ExitHandler = std::function<void(int status)>;

    RootLoopProcess(platform::dispatch::Queue& queue, FrameHandler onFrame, ExitHandler onExit);
    // Closes the input (the loop ends); a loop still there after a grace period is ended with
    // its process group. Waits for the reader.
    ~RootLoopProcess();

    bool start(const QStringList& argv, const QByteArray& inputPrefix);
    bool send(const QByteArray& bytes);
    // End of file on the loop's input: it leaves at its next turn.
    void closeInput();
    pid_t pid() const { return m_child.pid(); }

private:
    struct Shared;
    platform::dispatch::Queue& m_queue;
    ChildProcess m_child;
    std::shared_ptr<Shared> m_shared;
    std::thread m_reader;
};

} // namespace memory
