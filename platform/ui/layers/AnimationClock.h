#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <set>

namespace ui {

class Layer;

// The one media clock of the animations: seconds on a steady time line. While anything animates,
// it ticks about 60 times a second, updates the layers' animations (start and stop notices,
// removal on completion), runs the tweens of the animators and asks the hosts of the animated
// layers to repaint. A ticker that knows its next few ticks change nothing sleeps until the one
// that does; while every ticker sleeps (and no layer animates) the clock wakes only then. Tests
// switch it to manual and move the time by hand; each move ticks once.
class AnimationClock : public QObject {
    Q_OBJECT
public:
    static AnimationClock& shared();

    // Current media time in seconds.
    double now() const;

    bool isManual() const { return m_manual; }
    // Manual mode freezes the time at its current value until setTime or advance.
    void setManual(bool manual);
    void setTime(double seconds);
    void advance(double seconds);

    // Runs one update at the current time.
    void tick();

    // A callback run on every tick with the time; it returns false when it is done.
    using Ticker = std::function<bool(double now)>;
    int addTicker(Ticker ticker);
    void removeTicker(int id);
    // From inside the ticker: it is not called again before `time`.
    void sleepTicker(int id, double time);
    static constexpr double kFrameInterval = 1.0 / 60;

    // Layers with animations register themselves; wake() restarts ticking after a change that
    // can bring a paused layer back to life.
    void registerLayer(Layer* layer);
    void unregisterLayer(Layer* layer);
    bool isRegistered(const Layer* layer) const;
    void wake();

Q_SIGNALS:
    void ticked(double now);

private:
    AnimationClock();
    double systemTime() const;
    void scheduleIfNeeded();

    bool m_manual = false;
    double m_manualTime = 0;
    QTimer m_timer;
    std::set<Layer*> m_layers;
    std::map<int, Ticker> m_tickers;
    std::map<int, double> m_sleeping; // ticker → the time it wakes
    int m_nextTicker = 0;
    bool m_ticking = false;
};

// The media time: AnimationClock::shared().now().
double currentMediaTime();

} // namespace ui
