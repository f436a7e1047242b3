#include "platform/core/dispatch/Dispatch.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <thread>

namespace platform::dispatch {

MainQueue& main()
{
    static MainQueue queue;
    return queue;
}

Queue& global(QoS qos)
{
    // Created on first use and never freed, so blocks still running at exit find their queue.
    static std::array<ThreadQueue*, 5> queues{};
    static std::mutex mutex;
    static const char* const labels[]
        = {"global.user-interactive", "global.user-initiated", "global.default", "global.utility", "global.background"};
    const auto index = std::size_t(qos);
    std::lock_guard lock(mutex);
    if (!queues[index]) {
        const int threads = std::max(2, int(std::thread::hardware_concurrency()));
        queues[index] = new ThreadQueue(QString::fromLatin1(labels[index]), threads, qos);
    }
    return *queues[index];
}

} // namespace platform::dispatch
