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

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::dispatch {

struct ThreadQueue::State {
    QString label;
    QoS qos;
    std::mutex mutex;
    // Idle workers sleep on `wake` until work arrives; at most one of them (the timer keeper)
    // sleeps on `timer` until the earliest delayed block is due, so a pool of many threads
    // wakes once per due block, not once per thread.
    std::condition_variable wake;
    std::condition_variable timer;
    int idle = 0;
    bool timerKept = false;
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
    // Named after the queue, so a profile or /proc tells whose thread it is (15 bytes at most).
    pthread_setname_np(pthread_self(), label.toUtf8().left(15).constData());
    std::unique_lock lock(mutex);
    for (;;) {
        const double now = Clock::system().monotonic();
        size_t moved = 0;
        while (!delayed.empty() && delayed.begin()->first.first <= now) {
            WorkItemPtr item = delayed.begin()->second;
            delayed.erase(delayed.begin());
            ready.push_back([item] { item->perform(); });
            ++moved;
        }
        // This thread takes one; an idle one takes each of the others.
        for (size_t i = 1; i < moved; ++i)
            wake.notify_one();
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
        if (!delayed.empty() && !timerKept) {
            timerKept = true;
            const double wait = delayed.begin()->first.first - now;
            timer.wait_for(lock, std::chrono::duration<double>(wait));
            timerKept = false;
        } else {
            ++idle;
            wake.wait(lock);
            --idle;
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
    m_state->timer.notify_all();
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
    std::lock_guard lock(m_state->mutex);
    if (m_state->stopping)
        return;
    m_state->ready.push_back(std::move(block));
    // The timer keeper runs it when no other worker is idle.
    if (m_state->idle > 0)
        m_state->wake.notify_one();
    else
        m_state->timer.notify_one();
}

WorkItemPtr ThreadQueue::after(double seconds, WorkItemPtr item)
{
    const double due = Clock::system().monotonic() + std::max(0.0, seconds);
    std::lock_guard lock(m_state->mutex);
    if (m_state->stopping)
        return item;
    const auto it = m_state->delayed.emplace(std::make_pair(due, m_state->sequence++), item);
    // Only a new earliest deadline changes anyone's wait: the keeper's, or an idle worker
    // becomes the keeper.
    if (it == m_state->delayed.begin()) {
        if (m_state->timerKept)
            m_state->timer.notify_one();
        else
            m_state->wake.notify_one();
    }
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
