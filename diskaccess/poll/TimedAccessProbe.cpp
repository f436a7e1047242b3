/*
 * Answers which folders can be read without letting a hung mount hold the caller past its limit.
 * probe() has at most one background run going at a time; calls that come in while it runs wait
 * for the same result instead of starting another. The caller and the background block meet only
 * in the shared State, under its mutex, and a run that does not answer in time is reported through
 * timedOutReport().
 */
#include "diskaccess/poll/TimedAccessProbe.h"

#include "diskaccess/poll/SandboxInfo.h"
#include "platform/core/Paths.h"

#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/Queue.h"

#include <QCoreApplication>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <optional>

using namespace foundation;

namespace diskaccess {

struct TimedAccessProbe::State {
    std::mutex mutex;
    std::condition_variable done;
    bool running = false;
    std::chrono::steady_clock::time_point startedAt;
    quint64 generation = 0;
    // Empty from the start of a run until its answer arrives, which is what probe() waits for.
    std::optional<AccessProbe::Report> result;
};

TimedAccessProbe::TimedAccessProbe(Probe probe) : TimedAccessProbe(std::move(probe), platform::dispatch::global()) {}

TimedAccessProbe::TimedAccessProbe(Probe probe, platform::dispatch::Queue& queue)
    : m_probe(std::move(probe)), m_queue(&queue), m_state(std::make_shared<State>())
{
}

AccessProbe::Report TimedAccessProbe::timedOutReport(double limit)
{
    AccessProbe::Report report;
    const QString reason = QCoreApplication::translate("DiskAccess", "did not answer within %1 s").arg(limit);
    for (const QString& folder : AccessProbe::folders())
        report.unreadable.append({folder, ETIMEDOUT, reason});
    return report;
}

TimedAccessProbe::Probe TimedAccessProbe::defaultProbe()
{
    return [] {
        AccessProbe::Report report = AccessProbe::probe();
        SandboxInfo::current().applyTo(report, platform::Paths::home());
        return report;
    };
}

AccessProbe::Report TimedAccessProbe::probe(double limit)
{
    std::unique_lock lock(m_state->mutex);
    const auto now = std::chrono::steady_clock::now();
    // A probe that overran the longest limit is stuck: do not wait for it again.
    if (m_state->running && now - m_state->startedAt > std::chrono::duration<double>(kPollLimit))
        return timedOutReport(limit);
    if (!m_state->running) {
        m_state->running = true;
        m_state->startedAt = now;
        m_state->result.reset();
        const quint64 generation = ++m_state->generation;
        // A run that ends after this object is gone finds no State and drops its report; the block
        // copies the probe for the same reason.
        std::weak_ptr<State> weak = m_state;
        Probe probe = m_probe;
        // Queued outside the lock: the block takes the same mutex, so a queue that runs it inline
        // would otherwise deadlock.
        lock.unlock();
        m_queue->async([weak, probe, generation] {
            AccessProbe::Report report = probe();
            if (auto state = weak.lock()) {
                std::lock_guard guard(state->mutex);
                if (state->generation == generation) {
                    state->result = std::move(report);
                    state->running = false;
                    state->done.notify_all();
                }
            }
        });
        lock.lock();
    }
    // Counted from this call, not from startedAt, so a caller that joins a run already under way
    // still gets its own full limit.
    const auto deadline = now + std::chrono::duration<double>(limit);
    m_state->done.wait_until(lock, deadline, [this] { return m_state->result.has_value(); });
    if (m_state->result)
        return *m_state->result;
    return timedOutReport(limit);
}

} // namespace diskaccess
