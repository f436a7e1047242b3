/*
 * Drives layer animations and tickers from one timer. Each tick reads the time once, updates the
 * registered layers, then runs the tickers that are awake, emits the signal and works out when to
 * fire next. Anything that may create work calls the scheduler, which stops the timer when nothing
 * is live. In manual mode the timer stays off and setting the time does the tick.
 */
#include "platform/ui/layers/AnimationClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/ui/layers/Layer.h"

namespace ui {

AnimationClock& AnimationClock::shared()
{
    // Never deleted, so objects torn down at exit can still reach it.
    static AnimationClock* instance = new AnimationClock();
    return *instance;
}

double currentMediaTime()
{
    return AnimationClock::shared().now();
}

AnimationClock::AnimationClock()
{
    m_timer.setInterval(16);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnimationClock::tick);
}

double AnimationClock::systemTime() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double AnimationClock::now() const
{
    return m_manual ? m_manualTime : systemTime();
}

void AnimationClock::setManual(bool manual)
{
    if (manual == m_manual)
        return;
    if (manual) {
        // Taken before the mode changes, so the time continues from its current value. Going back
        // to automatic returns to the system time, wherever the manual time stood.
        m_manualTime = systemTime();
        m_timer.stop();
    }
    m_manual = manual;
    scheduleIfNeeded();
}

void AnimationClock::setTime(double seconds)
{
    m_manualTime = seconds;
    if (m_manual)
        tick();
}

void AnimationClock::advance(double seconds)
{
    setTime(m_manualTime + seconds);
}

int AnimationClock::addTicker(Ticker ticker)
{
    int id = ++m_nextTicker;
    m_tickers.emplace(id, std::move(ticker));
    scheduleIfNeeded();
    return id;
}

void AnimationClock::removeTicker(int id)
{
    m_tickers.erase(id);
    m_sleeping.erase(id);
}

void AnimationClock::sleepTicker(int id, double time)
{
    // Unknown ids are ignored: the scheduler compares the sizes of the two maps, which works only
    // while each sleeper is also a ticker.
    if (m_tickers.count(id))
        m_sleeping[id] = time;
}

void AnimationClock::registerLayer(Layer* layer)
{
    // The set holds plain pointers, so a layer must unregister before it is destroyed.
    m_layers.insert(layer);
    scheduleIfNeeded();
}

void AnimationClock::unregisterLayer(Layer* layer)
{
    m_layers.erase(layer);
}

bool AnimationClock::isRegistered(const Layer* layer) const
{
    return m_layers.count(const_cast<Layer*>(layer)) != 0;
}

void AnimationClock::wake()
{
    scheduleIfNeeded();
}

void AnimationClock::scheduleIfNeeded()
{
    // During a tick this does nothing, as the tick schedules once at its end.
    if (m_manual || m_ticking)
        return;
    bool live = m_tickers.size() > m_sleeping.size();
    for (Layer* l : m_layers) {
        if (live)
            break;
        live = l->hasLiveAnimations();
    }
    int interval = 16;
    if (!live && !m_sleeping.empty()) {
        // Only sleepers: the next tick is the earliest wake.
        double wake = m_sleeping.begin()->second;
        for (const auto& [id, time] : m_sleeping)
            wake = std::min(wake, time);
        // Rounded up so the timer does not aim before the wake time: 120.4 ms becomes 121. An
        // overdue wake gives 1 ms.
        interval = std::max(1, int(std::ceil((wake - now()) * 1000)));
        live = true;
    }
    if (!live) {
        m_timer.stop();
        return;
    }
    if (m_timer.interval() != interval)
        m_timer.setInterval(interval);
    if (!m_timer.isActive())
        m_timer.start();
}

void AnimationClock::tick()
{
    // A callback that moves the manual time changes the time but starts no nested tick.
    if (m_ticking)
        return;
    m_ticking = true;
    const double t = now();

    // Callbacks may add, remove or destroy layers: work on a snapshot, check membership.
    std::vector<Layer*> snapshot(m_layers.begin(), m_layers.end());
    for (Layer* l : snapshot) {
        if (!m_layers.count(l))
            continue;
        l->updateAnimations(t);
    }

    // Tickers added by a callback below wait for the next tick; removed ones are skipped by the
    // lookup.
    std::vector<int> ids;
    for (const auto& [id, ticker] : m_tickers)
        ids.push_back(id);
    for (int id : ids) {
        auto it = m_tickers.find(id);
        if (it == m_tickers.end())
            continue;
        if (auto sleeping = m_sleeping.find(id); sleeping != m_sleeping.end()) {
            if (sleeping->second > t)
                continue;
            // Erased before the call, so the ticker can put itself to sleep again from inside.
            m_sleeping.erase(sleeping);
        }
        Ticker ticker = it->second; // the ticker may remove itself
        if (!ticker(t)) {
            m_tickers.erase(id);
            m_sleeping.erase(id);
        }
    }

    // Cleared before the signal, so a slot may tick again.
    m_ticking = false;
    Q_EMIT ticked(t);
    scheduleIfNeeded();
}

} // namespace ui
