#pragma once

#include <semaphore>

namespace foundation {

// A lock over a semaphore of count 1. Not re-entrant; unlock() may come from another thread than
// the one that locked, since a semaphore has no owner.
class LockBasedOnDispatchSemaphore {
public:
    LockBasedOnDispatchSemaphore() = default;
    LockBasedOnDispatchSemaphore(const LockBasedOnDispatchSemaphore&) = delete;
    LockBasedOnDispatchSemaphore& operator=(const LockBasedOnDispatchSemaphore&) = delete;

    void lock();
    void unlock();
    bool try_lock();

private:
    std::binary_semaphore m_semaphore{1};
};

} // namespace foundation
