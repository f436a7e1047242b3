/*
 * Drives layer animations and tickers from one timer and gives them a common time. The timer runs
 * only while a ticker is registered or a layer reports live animations, so whatever creates such
 * work must lead to scheduleIfNeeded(), for example through wake(). In manual mode the timer stays
 * off and setTime() performs the ticks itself.
 */
#include "platform/ui/AnimationClock.h"

#include <chrono>
#include <vector>

#include "platform/ui/Layer.h"

namespace ui {

AnimationClock& AnimationClock::shared()
{
    // Never deleted, so calls made during static destruction still find a live clock.
    static AnimationClock* instance = new AnimationClock();
    return *instance;
}

double currentMediaTime() { return AnimationClock::shared().now(); }

AnimationClock::AnimationClock()
{
    timer_.setInterval(16);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &AnimationClock::tick);
}

double AnimationClock::systemTime() const
{
    using namespace std::chrono;
    // The steady clock does not jump when the wall clock is set; its epoch is arbitrary, so only
    // differences mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double AnimationClock::now() const { return manual_ ? manualTime_ : systemTime(); }

void AnimationClock::setManual(bool manual)
{
    if (manual == manual_)
        return;
    if (manual) {
        // Manual time starts at the present moment, so running animations do not jump at the
        // switch.
        manualTime_ = systemTime();
        timer_.stop();
    }
    manual_ = manual;
    scheduleIfNeeded();
}

void AnimationClock::setTime(double seconds)
{
    // Outside manual mode the value is only stored, and setManual(true) overwrites it.
    manualTime_ = seconds;
    if (manual_)
        tick();
}

void AnimationClock::advance(double seconds) { setTime(manualTime_ + seconds); }

int AnimationClock::addTicker(Ticker ticker)
{
    int id = ++nextTicker_;
    tickers_.emplace(id, std::move(ticker));
    scheduleIfNeeded();
    return id;
}

void AnimationClock::removeTicker(int id) { tickers_.erase(id); }

void AnimationClock::registerLayer(Layer* layer)
{
    layers_.insert(layer);
    scheduleIfNeeded();
}

void AnimationClock::unregisterLayer(Layer* layer) { layers_.erase(layer); }

bool AnimationClock::isRegistered(const Layer* layer) const { return layers_.count(const_cast<Layer*>(layer)) != 0; }

void AnimationClock::wake() { scheduleIfNeeded(); }

void AnimationClock::scheduleIfNeeded()
{
    // During a tick the decision is left to the call at its end, when all callbacks have made
    // their changes.
    if (manual_ || ticking_)
        return;
    bool live = !tickers_.empty();
    for (Layer* l : layers_) {
        if (live)
            break;
        live = l->hasLiveAnimations();
    }
    if (live && !timer_.isActive())
        timer_.start();
    else if (!live && timer_.isActive())
        timer_.stop();
}

void AnimationClock::tick()
{
    // A callback that calls setTime() changes the stored time but starts no nested tick.
    if (ticking_)
        return;
    ticking_ = true;
    // Read once, so all layers and tickers of this tick see the same time.
    const double t = now();

    // Callbacks may add, remove or destroy layers: work on a snapshot, check membership.
    std::vector<Layer*> snapshot(layers_.begin(), layers_.end());
    for (Layer* l : snapshot) {
        if (!layers_.count(l))
            continue;
        l->updateAnimations(t);
    }

    // Tickers added from here on wait for the next tick; ones removed meanwhile are skipped by the
    // lookup.
    std::vector<int> ids;
    for (const auto& [id, ticker] : tickers_)
        ids.push_back(id);
    for (int id : ids) {
        auto it = tickers_.find(id);
        if (it == tickers_.end())
            continue;
        Ticker ticker = it->second; // the ticker may remove itself
        // A ticker that returns false is done. It is erased by id because the call may have
        // invalidated the iterator.
        if (!ticker(t))
            tickers_.erase(id);
    }

    ticking_ = false;
    Q_EMIT ticked(t);
    scheduleIfNeeded();
}

} // namespace ui
