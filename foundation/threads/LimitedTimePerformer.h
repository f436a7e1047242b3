#pragma once

#include "foundation/logging/ZTLoger.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <type_traits>

namespace platform::dispatch {
class Queue;
}

namespace foundation {

// Runs a block on a worker thread and waits for its value for at most `maxTime` seconds. A late
// block goes on running and its value is dropped; when it has an identifier, the text
// "LimitedTimePerformer::<identifier>" goes to the system log and to this performer's log file
// ("LimitedTimePerformer_<date>.log" in the logs folder).
//
// The workers are a shared pool of kMaxWorkers threads, so blocks that hang can hold at most
// that many threads. A block that has not started by its deadline while every worker is busy
// (stuck behind late blocks) is dropped and never runs; otherwise it runs as soon as it can.
class LimitedTimePerformer {
public:
    static constexpr int kMaxWorkers = 8;

    // `logFolder` empty = the logs folder of PathsManager.
    explicit LimitedTimePerformer(const QString& logFolder = QString());

    template <typename F, typename T = std::invoke_result_t<F>>
    std::optional<T> perform(const std::optional<QString>& identifier, double maxTime, F block)
    {
        auto state = std::make_shared<State<T>>();
        submit([state, block = std::move(block)]() mutable {
            {
                std::lock_guard lock(state->mutex);
                if (state->abandoned)
                    return;
                state->started = true;
            }
            BusyWorker busy;
            T value = block();
            {
                std::lock_guard lock(state->mutex);
                state->value = std::move(value);
            }
            state->done.release();
        });
        const auto limit = std::chrono::duration<double>(maxTime > 0 ? maxTime : 0.0);
        state->done.try_acquire_for(std::chrono::duration_cast<std::chrono::nanoseconds>(limit));
        std::optional<T> result;
        {
            std::lock_guard lock(state->mutex);
            result = state->value;
            if (!result && !state->started && busyWorkers() >= kMaxWorkers)
                state->abandoned = true;
        }
        if (!result && identifier)
            reportLate(*identifier);
        return result;
    }

    ZTLoger& logger() { return *m_logger; }

    // The pool's queue (shared by every performer) and how many of its threads run a block now.
    static platform::dispatch::Queue& workers();
    static int busyWorkers();

private:
    template <typename T>
    struct State {
        std::mutex mutex;
        std::optional<T> value;
        bool started = false;
        bool abandoned = false;
        std::binary_semaphore done{0};
    };

    struct BusyWorker {
        BusyWorker();
        ~BusyWorker();
    };
    static void submit(std::function<void()> work);
    void reportLate(const QString& identifier);

    std::unique_ptr<ZTLoger> m_logger;
};

} // namespace foundation
