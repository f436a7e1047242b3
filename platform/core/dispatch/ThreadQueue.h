#pragma once

#include "platform/core/dispatch/Queue.h"

#include <memory>

namespace platform::dispatch {

// A queue served by its own worker threads: one for a serial queue, up to `threadCount` for a
// pool. Workers start when work arrives and none is free, and end after `idleSeconds` without
// work (the one waiting for a delayed block stays). Destruction runs the blocks already due,
// drops the delayed ones and waits for the workers to end.
class ThreadQueue : public Queue {
public:
    static constexpr double kIdleSeconds = 5;

    ThreadQueue(QString label, int threadCount, QoS qos, double idleSeconds = kIdleSeconds);
    ~ThreadQueue() override;
    ThreadQueue(const ThreadQueue&) = delete;
    ThreadQueue& operator=(const ThreadQueue&) = delete;

    void async(Block block) override;
    WorkItemPtr after(double seconds, WorkItemPtr item) override;
    bool isCurrent() const override;
    QString label() const override;
    const Clock& clock() const override;
    // Workers alive now.
    int workerCount() const;

    using Queue::after;
    using Queue::async;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// A labelled serial queue: one block at a time, in order, on a thread of its own.
class SerialQueue final : public ThreadQueue {
public:
    explicit SerialQueue(QString label, QoS qos = QoS::Default);
};

} // namespace platform::dispatch
