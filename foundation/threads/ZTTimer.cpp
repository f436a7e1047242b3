/*
 * Runs an action repeatedly through a dispatch timer that start() builds anew and stop() destroys.
 * The interval and action stay here, so a stopped timer can be started again.
 */
#include "foundation/threads/ZTTimer.h"

#include "platform/core/dispatch/DispatchTimer.h"
#include "platform/core/dispatch/ThreadQueue.h"

namespace foundation {

// Members are initialized in declaration order, so m_ownQueue must stay declared before
// m_timerQueue, which reads it.
ZTTimer::ZTTimer(double interval, std::function<void()> action)
    : m_ownQueue(std::make_unique<platform::dispatch::SerialQueue>(
        QStringLiteral("com.zeltrano.ZTTimer"), platform::dispatch::QoS::Background)),
      m_timerQueue(m_ownQueue.get()),
      m_interval(interval),
      m_action(std::move(action))
{
}

ZTTimer::ZTTimer(double interval, std::function<void()> action, platform::dispatch::Queue& queue)
    : m_timerQueue(&queue), m_interval(interval), m_action(std::move(action))
{
}

ZTTimer::~ZTTimer()
{
    // The source goes first: after this no tick runs, and none is in flight.
    m_timer.reset();
}

void ZTTimer::start()
{
    // A second start() leaves the ticking timer as it is.
    if (m_isRunning)
        return;
    m_isRunning = true;
    m_timer = std::make_unique<platform::dispatch::DispatchTimer>(*m_timerQueue, m_interval, m_action);
    m_timer->start();
}

void ZTTimer::stop()
{
    if (!m_isRunning)
        return;
    m_isRunning = false;
    m_timer.reset();
}

} // namespace foundation
