#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace foundation {

// A value guarded by its own lock. Copies are handles on the same box and the same lock, so a
// copy sees every later write made through the original.
template <typename T>
class Atomic {
public:
    explicit Atomic(T initial = T{}) : m_core(std::make_shared<Core>(std::move(initial))) {}

    T load() const
    {
        std::lock_guard lock(m_core->mutex);
        return m_core->value;
    }
    void store(T value)
    {
        std::lock_guard lock(m_core->mutex);
        m_core->value = std::move(value);
    }
    // Reads, lets `change` edit the copy without the lock, then writes it back. Two threads that
    // change the same box this way at once can lose one change; take a lock of your own for that.
    template <typename F>
    void mutate(F&& change)
    {
        T copy = load();
        change(copy);
        store(std::move(copy));
    }

    T operator*() const { return load(); }
    Atomic& operator=(T value)
    {
        store(std::move(value));
        return *this;
    }

private:
    struct Core {
        explicit Core(T v) : value(std::move(v)) {}
        std::mutex mutex;
        T value;
    };
    std::shared_ptr<Core> m_core;
};

} // namespace foundation
