#pragma once

#include <atomic>
#include <memory>

namespace diskusage {

// A flag shared between whoever starts background work and the work itself. Copies share one
// flag; cancelling is final.
class CancelToken {
public:
    CancelToken() : m_flag(std::make_shared<std::atomic<bool>>(false)) {}

    void cancel() const { m_flag->store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return m_flag->load(std::memory_order_relaxed); }

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
};

} // namespace diskusage
