#include "platform/core/Timer.h"

#include <QTimer>

#include <algorithm>
#include <climits>

namespace platform {

Timer::Timer(double intervalSeconds, bool repeats, Handler handler, QObject* parent)
    : QObject(parent), m_timer(new QTimer(this)), m_handler(std::move(handler)), m_repeats(repeats)
{
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setSingleShot(!repeats);
    const double ms = std::clamp(intervalSeconds * 1000.0, 0.0, double(INT_MAX));
    m_timer->setInterval(int(ms + 0.5));
    connect(m_timer, &QTimer::timeout, this, &Timer::onTimeout);
}

Timer::~Timer() = default;

void Timer::start()
{
    m_timer->start();
}

void Timer::invalidate()
{
    m_timer->stop();
}

void Timer::fire()
{
    if (!m_repeats)
        m_timer->stop();
    if (m_handler)
        m_handler(*this);
}

bool Timer::isValid() const
{
    return m_timer->isActive();
}

bool Timer::repeats() const
{
    return m_repeats;
}

double Timer::interval() const
{
    return m_timer->interval() / 1000.0;
}

void Timer::onTimeout()
{
    if (m_handler)
        m_handler(*this);
}

} // namespace platform
