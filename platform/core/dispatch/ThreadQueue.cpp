#include "platform/core/dispatch/ThreadQueue.h"

#include "platform/core/Clock.h"

#include <QLoggingCategory>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::dispatch {

struct ThreadQueue::State {
    // One sleeping worker. The newest sleeper is woken first, so under light work the same
    // worker keeps taking it and the others reach their idle end.
    struct Sleeper {
        std::condition_variable cv;
        bool woken = false;
    };

    QString label;
    QoS qos;
    int maxThreads = 1;
    double idleSeconds = ThreadQueue::kIdleSeconds;
    std::mutex mutex;
    std::vector<Sleeper*> sleepers;
    // At most one worker (the timer keeper) sleeps on `timer` until the earliest delayed block is
    // due, so a pool of many threads wakes once per due block, not once per thread.
    std::condition_variable timer;
    bool timerKept = false;
    std::condition_variable allGone;
    int threads = 0;
    std::deque<Block> ready;
    std::multimap<std::pair<double, unsigned long long>, WorkItemPtr> delayed;
    unsigned long long sequence = 0;
    bool stopping = false;

    static void run(const std::shared_ptr<State>& self);
    // Called with the mutex held: hands new work to a sleeping worker, or starts one while the
    // pool is below its size. False when every worker is busy (one of them takes it next).
    bool wakeOrStart(const std::shared_ptr<State>& self);
    bool wakeSleeper();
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

bool ThreadQueue::State::wakeSleeper()
{
    if (sleepers.empty())
        return false;
    Sleeper* s = sleepers.back();
    sleepers.pop_back();
    s->woken = true;
    s->cv.notify_one();
    return true;
}

bool ThreadQueue::State::wakeOrStart(const std::shared_ptr<State>& self)
{
    if (wakeSleeper())
        return true;
    if (threads >= maxThreads)
        return false;
    try {
        // Detached: the thread keeps the state alive until it has left it.
        std::thread([self] { run(self); }).detach();
        ++threads;
        return true;
    } catch (const std::system_error& e) {
        qWarning("dispatch: queue '%s' cannot start a worker: %s", qPrintable(label), e.what());
        return false;
    }
}

void ThreadQueue::State::run(const std::shared_ptr<State>& self)
{
    State& s = *self;
    currentState = &s;
    applyQoS(s.qos);
    // Named after the queue, so a profile or /proc tells whose thread it is (15 bytes at most).
    pthread_setname_np(pthread_self(), s.label.toUtf8().left(15).constData());
    std::unique_lock lock(s.mutex);
    for (;;) {
        const double now = Clock::system().monotonic();
        size_t moved = 0;
        while (!s.delayed.empty() && s.delayed.begin()->first.first <= now) {
            WorkItemPtr item = s.delayed.begin()->second;
            s.delayed.erase(s.delayed.begin());
            s.ready.push_back([item] { item->perform(); });
            ++moved;
        }
        // This thread takes one; another worker takes each of the others.
        for (size_t i = 1; i < moved; ++i)
            if (!s.wakeOrStart(self))
                break;
        if (!s.ready.empty()) {
            Block block = std::move(s.ready.front());
            s.ready.pop_front();
            lock.unlock();
            block();
            block = nullptr; // release captures outside the lock
            lock.lock();
            continue;
        }
        if (s.stopping)
            break;
        if (!s.delayed.empty() && !s.timerKept) {
            s.timerKept = true;
            const double wait = s.delayed.begin()->first.first - now;
            s.timer.wait_for(lock, std::chrono::duration<double>(wait));
            s.timerKept = false;
            continue;
        }
        Sleeper me;
        s.sleepers.push_back(&me);
        const bool woken = me.cv.wait_for(
            lock, std::chrono::duration<double>(s.idleSeconds), [&] { return me.woken || s.stopping; });
        if (!me.woken)
            s.sleepers.erase(std::remove(s.sleepers.begin(), s.sleepers.end(), &me), s.sleepers.end());
        // An idle worker ends; the next block starts one again.
        if (!woken && s.ready.empty() && (s.delayed.empty() || s.timerKept))
            break;
    }
    --s.threads;
    s.allGone.notify_all();
    currentState = nullptr;
}

ThreadQueue::ThreadQueue(QString label, int threadCount, QoS qos, double idleSeconds)
    : m_state(std::make_shared<State>())
{
    m_state->label = std::move(label);
    m_state->qos = qos;
    m_state->maxThreads = std::max(1, threadCount);
    m_state->idleSeconds = idleSeconds > 0 ? idleSeconds : kIdleSeconds;
}

ThreadQueue::~ThreadQueue()
{
    std::unique_lock lock(m_state->mutex);
    m_state->stopping = true;
    m_state->delayed.clear();
    while (m_state->wakeSleeper()) {}
    m_state->timer.notify_all();
    // Destroyed from one of its own blocks: that thread finishes on its own.
    const int own = isCurrent() ? 1 : 0;
    if (own)
        qWarning("dispatch: queue '%s' destroyed from its own thread", qPrintable(m_state->label));
    m_state->allGone.wait(lock, [&] { return m_state->threads <= own; });
}

void ThreadQueue::async(Block block)
{
    std::lock_guard lock(m_state->mutex);
    if (m_state->stopping)
        return;
    m_state->ready.push_back(std::move(block));
    if (m_state->wakeSleeper())
        return;
    // The timer keeper runs it before it starts another worker.
    if (m_state->timerKept)
        m_state->timer.notify_one();
    else
        m_state->wakeOrStart(m_state);
}

WorkItemPtr ThreadQueue::after(double seconds, WorkItemPtr item)
{
    const double due = Clock::system().monotonic() + std::max(0.0, seconds);
    std::lock_guard lock(m_state->mutex);
    if (m_state->stopping)
        return item;
    const auto it = m_state->delayed.emplace(std::make_pair(due, m_state->sequence++), item);
    // Only a new earliest deadline changes anyone's wait: the keeper's, or another worker
    // becomes the keeper.
    if (it == m_state->delayed.begin()) {
        if (m_state->timerKept)
            m_state->timer.notify_one();
        else
            m_state->wakeOrStart(m_state);
    }
    return item;
}

int ThreadQueue::workerCount() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->threads;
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
