#include "platform/core/dispatch/ThreadQueue.h"

#include "platform/core/Clock.h"

#include <QLoggingCategory>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::dispatch {

struct ThreadQueue::State {
    QString label;
    QoS qos;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Block> ready;
    std::multimap<std::pair<double, unsigned long long>, WorkItemPtr> delayed;
    unsigned long long sequence = 0;
    bool stopping = false;
    std::vector<std::thread> threads;

    void run();
};

namespace {
thread_local const void* currentState = nullptr;

void applyQoS(QoS qos)
{
    int niceValue = 0;
    switch (qos) {
    case QoS::Utility:
        niceValue = 5;
        break;
    case QoS::Background:
        niceValue = 10;
        break;
    default:
        return;
    }
    // On Linux the nice value is per thread.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), niceValue);
}
} // namespace

void ThreadQueue::State::run()
{
    currentState = this;
    applyQoS(qos);
    std::unique_lock lock(mutex);
    for (;;) {
        const double now = Clock::system().monotonic();
        while (!delayed.empty() && delayed.begin()->first.first <= now) {
            WorkItemPtr item = delayed.begin()->second;
            delayed.erase(delayed.begin());
            ready.push_back([item] { item->perform(); });
        }
        if (!ready.empty()) {
            Block block = std::move(ready.front());
            ready.pop_front();
            lock.unlock();
            block();
            block = nullptr; // release captures outside the lock
            lock.lock();
            continue;
        }
        if (stopping)
            break;
        if (delayed.empty()) {
            wake.wait(lock);
        } else {
            const double wait = delayed.begin()->first.first - now;
            wake.wait_for(lock, std::chrono::duration<double>(wait));
        }
    }
    currentState = nullptr;
}

ThreadQueue::ThreadQueue(QString label, int threadCount, QoS qos) : m_state(std::make_shared<State>())
{
    m_state->label = std::move(label);
    m_state->qos = qos;
    threadCount = std::max(1, threadCount);
    for (int i = 0; i < threadCount; ++i)
        m_state->threads.emplace_back([state = m_state.get()] { state->run(); });
}

ThreadQueue::~ThreadQueue()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
        m_state->delayed.clear();
    }
    m_state->wake.notify_all();
    for (auto& thread : m_state->threads) {
        if (thread.get_id() == std::this_thread::get_id()) {
            // Destroyed from one of its own blocks: that thread finishes on its own.
            thread.detach();
            qWarning("dispatch: queue '%s' destroyed from its own thread", qPrintable(m_state->label));
        } else {
            thread.join();
        }
    }
}

void ThreadQueue::async(Block block)
{
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->stopping)
            return;
        m_state->ready.push_back(std::move(block));
    }
    m_state->wake.notify_one();
}

WorkItemPtr ThreadQueue::after(double seconds, WorkItemPtr item)
{
    const double due = Clock::system().monotonic() + std::max(0.0, seconds);
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->stopping)
            return item;
        m_state->delayed.emplace(std::make_pair(due, m_state->sequence++), item);
    }
    // Every worker re-computes its wait; one of them picks the new earliest deadline.
    m_state->wake.notify_all();
    return item;
}

bool ThreadQueue::isCurrent() const
{
    return currentState == m_state.get();
}

QString ThreadQueue::label() const
{
    return m_state->label;
}

const Clock& ThreadQueue::clock() const
{
    return Clock::system();
}

SerialQueue::SerialQueue(QString label, QoS qos) : ThreadQueue(std::move(label), 1, qos) {}

} // namespace platform::dispatch
