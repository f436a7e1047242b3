#pragma once

#include "memory/tasks/ChildProcess.h"
#include "memory/tasks/RootLoopProtocol.h"

#include <functional>
#include <memory>
#include <thread>

namespace platform::dispatch {
class Queue;
}

// The running root loop: its input for the key and command lines, a reader thread for its
// answer frames. Frames and the exit are delivered on the given queue.
class RootLoopProcess {
public:
    using FrameHandler = std::function<void(const RootLoopProtocol::Frame&)>;
    using ExitHandler = std::function<void(int status)>;

    RootLoopProcess(platform::dispatch::Queue& queue, FrameHandler onFrame, ExitHandler onExit);
    ~RootLoopProcess(); // closes the input (the loop ends) and waits for the reader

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
