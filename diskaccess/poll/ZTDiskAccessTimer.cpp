/*
 * Ticks every kInterval, asks the check on the timer's queue and, on a grant, hands a report to
 * the main queue, which tells the delegate and then stops the timer. The tick captures copies of
 * what it uses and not the object itself. Only the report reaches the object, through the m_alive
 * token and a raw pointer, so the poll must be destroyed on the thread that runs the reports.
 */
#include "diskaccess/poll/ZTDiskAccessTimer.h"

#include "diskaccess/poll/DiskAccessCheck.h"
#include "diskaccess/poll/ZTDiskAccessTimerDelegate.h"
#include "foundation/threads/ZTTimer.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"

using namespace foundation;

namespace diskaccess {

ZTDiskAccessTimer::ZTDiskAccessTimer()
    : m_check(DiskAccessCheck::shared()),
      m_mainQueue(&platform::dispatch::main()),
      m_alive(std::make_shared<ZTDiskAccessTimer*>(this))
{
    // Runs in the body, once m_alive exists: the action takes its weak reference there, and an
    // empty one would drop every report.
    makeTimer(nullptr);
}

ZTDiskAccessTimer::ZTDiskAccessTimer(
    std::shared_ptr<DiskAccessCheck> check, platform::dispatch::Queue& timerQueue, platform::dispatch::Queue& mainQueue)
    : m_check(std::move(check)), m_mainQueue(&mainQueue), m_alive(std::make_shared<ZTDiskAccessTimer*>(this))
{
    makeTimer(&timerQueue);
}

ZTDiskAccessTimer::~ZTDiskAccessTimer()
{
    // The timer goes first, so no tick can start while the rest is torn down.
    m_timer.reset();
}

void ZTDiskAccessTimer::makeTimer(platform::dispatch::Queue* timerQueue)
{
    // The action holds the poll only weakly, through the token.
    std::weak_ptr<ZTDiskAccessTimer*> weak = m_alive;
    std::shared_ptr<DiskAccessCheck> check = m_check;
    platform::dispatch::Queue* mainQueue = m_mainQueue;
    auto action = [weak, check, mainQueue] {
        // A null check counts as no access: the ticks go on without a report.
        if (!check || !check->hasAccess(DiskAccessCheck::kPollLimit))
            return;
        mainQueue->async([weak] {
            const std::shared_ptr<ZTDiskAccessTimer*> alive = weak.lock();
            if (!alive)
                return;
            ZTDiskAccessTimer* self = *alive;
            if (self->m_delegate)
                self->m_delegate->diskAccessTimerDidDetectAccess();
            // The delegate may have destroyed its screen and with it this poll.
            if (const auto still = weak.lock())
                (*still)->stop();
        });
    };
    // Null, from the default constructor, leaves the queue to ZTTimer's own choice.
    if (timerQueue)
        m_timer = std::make_unique<ZTTimer>(kInterval, std::move(action), *timerQueue);
    else
        m_timer = std::make_unique<ZTTimer>(kInterval, std::move(action));
}

void ZTDiskAccessTimer::start()
{
    if (m_timer)
        m_timer->start();
}

void ZTDiskAccessTimer::stop()
{
    if (m_timer)
        m_timer->stop();
}

bool ZTDiskAccessTimer::isRunning() const
{
    return m_timer && m_timer->isRunning();
}

} // namespace diskaccess
