#pragma once

#include <memory>

namespace platform::dispatch {
class Queue;
}

namespace foundation {
class ZTTimer;
}

namespace diskaccess {

class DiskAccessCheck;
class ZTDiskAccessTimerDelegate;

// Polls the access state every 0.25 s while an onboarding screen is open. The check runs on the
// timer's background queue (with its time limit); a grant is reported on the main queue, once
// per tick, and stops the poll. Owned by its screen on the main thread; a report still on its
// way when the poll is destroyed does nothing.
class ZTDiskAccessTimer {
public:
    static constexpr double kInterval = 0.25;

    ZTDiskAccessTimer();
    // Tests pass the check and the queues the ticks and the reports run on.
    ZTDiskAccessTimer(std::shared_ptr<DiskAccessCheck> check, platform::dispatch::Queue& timerQueue,
        platform::dispatch::Queue& mainQueue);
    ~ZTDiskAccessTimer();
    ZTDiskAccessTimer(const ZTDiskAccessTimer&) = delete;
    ZTDiskAccessTimer& operator=(const ZTDiskAccessTimer&) = delete;

    ZTDiskAccessTimerDelegate* delegate() const { return m_delegate; }
    // Not owned: the delegate is the screen that owns the poll.
    void setDelegate(ZTDiskAccessTimerDelegate* delegate) { m_delegate = delegate; }

    void start();
    void stop();
    bool isRunning() const;

private:
    void makeTimer(platform::dispatch::Queue* timerQueue);

    std::shared_ptr<DiskAccessCheck> m_check;
    platform::dispatch::Queue* m_mainQueue;
    ZTDiskAccessTimerDelegate* m_delegate = nullptr;
    std::unique_ptr<foundation::ZTTimer> m_timer;
    // Reports hold this weakly: gone with the poll.
    std::shared_ptr<ZTDiskAccessTimer*> m_alive;
};

} // namespace diskaccess
