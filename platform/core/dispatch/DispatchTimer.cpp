/*
 * Runs a handler repeatedly on a queue: starting submits the first tick, and each later one is
 * scheduled only after the previous handler returns. The timer and its ticks share one
 * mutex-guarded State. Queued ticks hold it weakly, so those left after the timer is destroyed do
 * nothing.
 */
#include "platform/core/dispatch/DispatchTimer.h"

#include "platform/core/Clock.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform::dispatch {

struct DispatchTimer::State : std::enable_shared_from_this<DispatchTimer::State> {
    Queue& queue;
    double interval;
    Block handler;
    std::mutex mutex;
    std::condition_variable idle;
    bool running = false;
    // Bumped by both start and stop to retire queued ticks: start gives 1, stop 2, a restart 3, so
    // a leftover tick carrying 1 returns without running the handler or scheduling a second chain.
    unsigned long long generation = 0;
    bool inFlight = false;
    std::thread::id tickThread;

    State(Queue& q, double i, Block h) : queue(q), interval(i), handler(std::move(h)) {}

    void schedule(double delay, unsigned long long gen)
    {
        std::weak_ptr<State> weak = shared_from_this();
        auto tick = [weak, gen] {
            if (auto self = weak.lock())
                self->tick(gen);
        };
        if (delay <= 0)
            queue.async(std::move(tick));
        else
            queue.after(delay, std::move(tick));
    }

    void tick(unsigned long long gen)
    {
        {
            std::lock_guard lock(mutex);
            if (!running || gen != generation)
                return;
            inFlight = true;
            tickThread = std::this_thread::get_id();
        }
        const double started = queue.clock().monotonic();
        // Called unlocked, so the handler can itself call stop() or start() without deadlocking on
        // the mutex.
        handler();
        const double spent = queue.clock().monotonic() - started;
        std::lock_guard lock(mutex);
        inFlight = false;
        idle.notify_all();
        // Deducting the handler's time keeps starts about one interval apart: at 1.0 s, a 0.3 s
        // run waits 0.7 s, while a 1.4 s run is followed at once.
        if (running && gen == generation)
            schedule(std::max(0.0, interval - spent), gen);
    }
};

DispatchTimer::DispatchTimer(Queue& queue, double intervalSeconds, Block handler)
    : m_state(std::make_shared<State>(queue, std::max(0.0, intervalSeconds), std::move(handler)))
{
}

DispatchTimer::~DispatchTimer()
{
    stop();
}

void DispatchTimer::start()
{
    std::lock_guard lock(m_state->mutex);
    if (m_state->running)
        return;
    m_state->running = true;
    m_state->schedule(0.0, ++m_state->generation);
}

void DispatchTimer::stop()
{
    std::unique_lock lock(m_state->mutex);
    m_state->running = false;
    ++m_state->generation;
    // A tick running on another thread finishes before we return; from inside a tick, it cannot.
    m_state->idle.wait(lock, [&] { return !m_state->inFlight || m_state->tickThread == std::this_thread::get_id(); });
}

bool DispatchTimer::isRunning() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->running;
}

double DispatchTimer::interval() const
{
    return m_state->interval;
}

} // namespace platform::dispatch
