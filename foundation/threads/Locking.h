#pragma once

#include <utility>

namespace foundation {

// A lock object with lock() and unlock() (std::mutex, LockBasedOnDispatchSemaphore, …).
template <typename L>
concept Locking = requires(L& l)
{
    l.lock();
    l.unlock();
};

// Runs `body` between lock() and unlock(); unlock() runs also when the body throws.
template <Locking L, typename F>
decltype(auto) withLock(L& lock, F&& body)
{
    struct Unlocker {
        L& l;
        ~Unlocker() { l.unlock(); }
    };
    lock.lock();
    Unlocker unlocker{lock};
    return std::forward<F>(body)();
}

} // namespace foundation
