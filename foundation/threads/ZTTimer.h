#pragma once

#include <functional>
#include <memory>

namespace platform::dispatch {
class DispatchTimer;
class Queue;
class SerialQueue;
} // namespace platform::dispatch

namespace foundation {

// A repeating timer on a serial background queue of its own ("com.zeltrano.ZTTimer"): start()
// ticks at once and then every `interval` seconds until stop(). The action runs on that queue,
// never on the main thread; an action that touches the interface hops to the main queue itself.
// Once the timer is destroyed the action is never called again. Start and stop from one thread.
class ZTTimer {
public:
    ZTTimer(double interval, std::function<void()> action);
    // Ticks on `queue` instead (tests pass a ManualExecutor); the queue must outlive the timer.
    ZTTimer(double interval, std::function<void()> action, platform::dispatch::Queue& queue);
    ~ZTTimer();
    ZTTimer(const ZTTimer&) = delete;
    ZTTimer& operator=(const ZTTimer&) = delete;

    void start();
    void stop();
    bool isRunning() const { return m_isRunning; }
    double interval() const { return m_interval; }

private:
    std::unique_ptr<platform::dispatch::SerialQueue> m_ownQueue;
    platform::dispatch::Queue* m_timerQueue;
    double m_interval;
    std::function<void()> m_action;
    std::unique_ptr<platform::dispatch::DispatchTimer> m_timer;
    bool m_isRunning = false;
};

} // namespace foundation
