#pragma once

#include "platform/core/dispatch/Queue.h"

#include <memory>

namespace platform::dispatch {

// A queue served by its own worker threads: one for a serial queue, several for a global one.
// Destruction runs the blocks already due, drops the delayed ones and joins the threads.
class ThreadQueue : public Queue {
public:
    ThreadQueue(QString label, int threadCount, QoS qos);
    ~ThreadQueue() override;
    ThreadQueue(const ThreadQueue&) = delete;
    ThreadQueue& operator=(const ThreadQueue&) = delete;

    void async(Block block) override;
    WorkItemPtr after(double seconds, WorkItemPtr item) override;
    bool isCurrent() const override;
    QString label() const override;
    const Clock& clock() const override;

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
