#pragma once

#include "platform/core/dispatch/Block.h"
#include "platform/core/dispatch/Dispatch.h"

#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace foundation {

// Remembers one calculated value per key, for good. Synchronous callers calculate on their own
// thread; asynchronous callers get their answer later on a queue of their choice, and requests
// for the same key and lane that arrive while it is being calculated share that calculation.
// An optional limit caps the asynchronous calculations running at once (the others wait, oldest
// first). Completions are never called inside the request. Create with std::make_shared: running
// calculations hold the cache.
template <typename Key, typename Value>
class ZTCalculationCacher : public std::enable_shared_from_this<ZTCalculationCacher<Key, Value>> {
public:
    using Calculation = std::function<Value(const Key&)>;
    using Completion = std::function<void(const Value&)>;
    using Starter = std::function<void(platform::dispatch::Block)>;

    explicit ZTCalculationCacher(Calculation calculation) : m_calculationBlock(std::move(calculation)) {}

    // Only the first call sets a limit; a count below 1 (which would never start anything) is
    // ignored. Limited calculations run on the global
    // queue of `qos`, or on `queue` when one is given.
    void setConcurrencyLimit(int limit, platform::dispatch::QoS qos, platform::dispatch::Queue* queue = nullptr)
    {
        std::lock_guard lock(m_lock);
        if (m_concurrencyLimit || limit < 1)
            return;
        m_concurrencyLimit = limit;
        m_concurrencyQueue = queue ? queue : &platform::dispatch::global(qos);
    }

    // The stored value, or calculated now while holding the lock (other callers wait).
    Value value(const Key& key)
    {
        std::lock_guard lock(m_lock);
        auto it = m_cache.find(key);
        if (it != m_cache.end())
            return it->second;
        Value v = m_calculationBlock(key);
        m_cache.emplace(key, v);
        return v;
    }

    // Calculated without the lock when missing; the first value stored wins.
    Value valueOutsideLock(const Key& key)
    {
        {
            std::lock_guard lock(m_lock);
            auto it = m_cache.find(key);
            if (it != m_cache.end())
                return it->second;
        }
        Value v = m_calculationBlock(key);
        std::lock_guard lock(m_lock);
        return m_cache.emplace(key, std::move(v)).first->second;
    }

    void valueOnQueue(const Key& key, const QString& lane, platform::dispatch::Queue& calculationQueue,
        platform::dispatch::Queue& callbackQueue, Completion completion)
    {
        requestValue(key, lane, callbackQueue, std::move(completion),
            [&calculationQueue](platform::dispatch::Block work) { calculationQueue.async(std::move(work)); });
    }

    void requestValue(const Key& key, const QString& lane, platform::dispatch::Queue& callbackQueue,
        Completion completion, Starter starter)
    {
        enum class Start { Nothing, Caller, Limited };
        Start start = Start::Nothing;
        const FlightKey flight{key, lane};
        auto self = this->shared_from_this();
        platform::dispatch::Block work = [self, key, flight] { self->finishCalculation(key, flight); };
        platform::dispatch::Queue* limitedQueue = nullptr;
        {
            std::lock_guard lock(m_lock);
            auto cached = m_cache.find(key);
            if (cached != m_cache.end()) {
                Value v = cached->second;
                callbackQueue.async([completion = std::move(completion), v] { completion(v); });
                return;
            }
            auto waiting = m_inFlight.find(flight);
            if (waiting != m_inFlight.end()) {
                waiting->second.push_back({&callbackQueue, std::move(completion)});
            } else {
                m_inFlight[flight].push_back({&callbackQueue, std::move(completion)});
                if (!m_concurrencyLimit) {
                    start = Start::Caller;
                } else if (m_runningCalculations < *m_concurrencyLimit) {
                    ++m_runningCalculations;
                    start = Start::Limited;
                    limitedQueue = m_concurrencyQueue;
                } else {
                    m_pendingCalculations.push_back(work);
                }
            }
        }
        if (start == Start::Caller)
            starter(std::move(work));
        else if (start == Start::Limited)
            limitedQueue->async(std::move(work));
    }

    int runningCalculations() const
    {
        std::lock_guard lock(m_lock);
        return m_runningCalculations;
    }

private:
    using FlightKey = std::pair<Key, QString>;
    struct Waiter {
        platform::dispatch::Queue* queue;
        Completion completion;
    };

    void finishCalculation(const Key& key, const FlightKey& flight)
    {
        Value calculated = m_calculationBlock(key);
        std::vector<Waiter> waiters;
        Value kept;
        {
            std::lock_guard lock(m_lock);
            kept = m_cache.emplace(key, std::move(calculated)).first->second;
            auto it = m_inFlight.find(flight);
            if (it != m_inFlight.end()) {
                waiters = std::move(it->second);
                m_inFlight.erase(it);
            }
        }
        for (Waiter& w : waiters)
            w.queue->async([completion = std::move(w.completion), kept] { completion(kept); });

        platform::dispatch::Block next;
        platform::dispatch::Queue* queue = nullptr;
        {
            std::lock_guard lock(m_lock);
            if (m_concurrencyLimit) {
                if (!m_pendingCalculations.empty()) {
                    next = std::move(m_pendingCalculations.front());
                    m_pendingCalculations.pop_front();
                    queue = m_concurrencyQueue;
                } else {
                    --m_runningCalculations;
                }
            }
        }
        if (next)
            queue->async(std::move(next));
    }

    std::map<Key, Value> m_cache;
    mutable std::mutex m_lock;
    Calculation m_calculationBlock;
    std::map<FlightKey, std::vector<Waiter>> m_inFlight;
    std::optional<int> m_concurrencyLimit;
    platform::dispatch::Queue* m_concurrencyQueue = nullptr;
    int m_runningCalculations = 0;
    std::deque<platform::dispatch::Block> m_pendingCalculations;
};

} // namespace foundation
