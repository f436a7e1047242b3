#pragma once

#include "diskaccess/poll/DiskAccessCheck.h"

#include <functional>
#include <mutex>

namespace platform::dispatch {
class Queue;
}

namespace diskaccess {

// Runs the probe on a background queue and waits for it at most the given time. While a probe
// that overran is still stuck (a hung mount cannot be interrupted), later calls answer "timed
// out" at once rather than piling more stuck probes onto the queue.
class TimedAccessProbe final : public DiskAccessCheck {
public:
    using Probe = std::function<foundation::AccessProbe::Report()>;

    // The default probe is AccessProbe's, made truthful inside a sandbox (SandboxInfo::applyTo).
    explicit TimedAccessProbe(Probe probe = defaultProbe());
    TimedAccessProbe(Probe probe, platform::dispatch::Queue& queue);

    foundation::AccessProbe::Report probe(double limit) override;

    // The report given for a probe that did not answer in time.
    static foundation::AccessProbe::Report timedOutReport(double limit);
    static Probe defaultProbe();

private:
    struct State;
    Probe m_probe;
    platform::dispatch::Queue* m_queue;
    std::shared_ptr<State> m_state;
};

} // namespace diskaccess
