#include "memory/tasks/RootLoopProcess.h"

#include "platform/core/dispatch/Queue.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <sys/wait.h>
#include <unistd.h>

namespace memory {

struct RootLoopProcess::Shared {
    // Recursive: an exit handler may drop the process that calls it.
    std::recursive_mutex mutex;
    bool alive = true; // cleared when the owner goes, so late deliveries are dropped
    FrameHandler onFrame;
    ExitHandler onExit;
    // Set when the reader has seen the end of the output and reaped the loop.
    std::mutex doneMutex;
    std::condition_variable doneChanged;
    bool readerDone = false;
};

RootLoopProcess::RootLoopProcess(platform::dispatch::Queue& queue, FrameHandler onFrame, ExitHandler onExit)
    : m_queue(queue), m_shared(std::make_shared<Shared>())
{
    m_shared->onFrame = std::move(onFrame);
    m_shared->onExit = std::move(onExit);
}

RootLoopProcess::~RootLoopProcess()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->alive = false;
    }
    m_child.closeInput();
    if (m_reader.joinable()) {
        // A loop (or something it started) that does not leave at the end of its input is
        // ended with its whole process group. Until the reader has reaped it, the group's id
        // cannot belong to anyone else.
        const auto leaves = [this](std::chrono::milliseconds within) {
            std::unique_lock lock(m_shared->doneMutex);
            return m_shared->doneChanged.wait_for(lock, within, [this] { return m_shared->readerDone; });
        };
        if (!leaves(std::chrono::milliseconds(2000))) {
            ::kill(-m_child.pid(), SIGTERM);
            if (!leaves(std::chrono::milliseconds(1000)))
                ::kill(-m_child.pid(), SIGKILL);
        }
        m_reader.join();
    }
}

bool RootLoopProcess::start(const QStringList& argv, const QByteArray& inputPrefix)
{
    ChildProcess::Options options;
    options.pipeInput = true;
    options.pipeOutput = true;
    options.ownProcessGroup = true;
    if (!m_child.start(argv, options))
        return false;
    if (!inputPrefix.isEmpty())
        m_child.write(inputPrefix);
    const int fd = m_child.outputDescriptor();
    const pid_t pid = m_child.pid();
    auto shared = m_shared;
    platform::dispatch::Queue* queue = &m_queue;
    m_reader = std::thread([fd, pid, shared, queue] {
        QByteArray buffer;
        char chunk[65536];
        for (;;) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            buffer.append(chunk, n);
            while (auto frame = RootLoopProtocol::takeFrame(buffer)) {
                queue->async([shared, f = *frame] {
                    std::lock_guard lock(shared->mutex);
                    if (shared->alive && shared->onFrame)
                        shared->onFrame(f);
                });
            }
        }
        int raw = 0, status = 255;
        pid_t r;
        while ((r = ::waitpid(pid, &raw, 0)) < 0 && errno == EINTR) {}
        if (r == pid)
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + (WIFSIGNALED(raw) ? WTERMSIG(raw) : 0);
        {
            std::lock_guard lock(shared->doneMutex);
            shared->readerDone = true;
        }
        shared->doneChanged.notify_all();
        queue->async([shared, status] {
            std::lock_guard lock(shared->mutex);
            if (shared->alive && shared->onExit)
                shared->onExit(status);
        });
    });
    return true;
}

bool RootLoopProcess::send(const QByteArray& bytes)
{
    return m_child.write(bytes);
}

void RootLoopProcess::closeInput()
{
    m_child.closeInput();
}

} // namespace memory
