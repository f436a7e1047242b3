#pragma once

#include "platform/core/Clock.h"
#include "platform/core/dispatch/Queue.h"

#include <mutex>
#include <vector>

namespace platform::dispatch {

// A queue for tests: blocks wait until the test pumps them, and delays use a ManualClock.
// Thread-safe to submit to; pump from one thread.
class ManualExecutor final : public Queue {
public:
    explicit ManualExecutor(QString label = QStringLiteral("manual"));

    void async(Block block) override;
    WorkItemPtr after(double seconds, WorkItemPtr item) override;
    bool isCurrent() const override;
    QString label() const override;
    const Clock& clock() const override;

    using Queue::after;
    using Queue::async;

    // Runs every block that is due now, including ones that those blocks queue. Returns the count.
    int drain();
    // Moves the clock forward, running delayed blocks in deadline order at their deadlines.
    int advance(double seconds);
    // Blocks waiting now (due and delayed, cancelled ones included until they are reached).
    int pendingCount() const;
    ManualClock& manualClock() { return m_clock; }

private:
    struct Entry {
        double due;
        unsigned long long sequence;
        WorkItemPtr item;
    };
    bool runOneDue(double upTo);

    QString m_label;
    ManualClock m_clock;
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    unsigned long long m_sequence = 0;
};

} // namespace platform::dispatch
