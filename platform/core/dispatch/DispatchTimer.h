#pragma once

#include "platform/core/dispatch/Queue.h"

#include <memory>

namespace platform::dispatch {

// A repeating timer source on a queue: the first tick runs at once (as soon as the queue gets to
// it), then every `interval` seconds. start/stop are idempotent. After stop() or destruction
// returns, no tick runs; a tick in flight on another thread is waited for.
class DispatchTimer {
public:
    DispatchTimer(Queue& queue, double intervalSeconds, Block handler);
    ~DispatchTimer();
    DispatchTimer(const DispatchTimer&) = delete;
    DispatchTimer& operator=(const DispatchTimer&) = delete;

    void start();
    void stop();
    bool isRunning() const;
    double interval() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace platform::dispatch
