#pragma once

#include <QString>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/layers/AnimationDelegate.h"
#include "platform/ui/layers/TimingFunction.h"

namespace ui {

class AnimationCompletionGroup;
struct LayerProperties;

// The timing shared by every animation. Times are in the parent's time space (the layer's local
// time, or the enclosing group's). An animation added with beginTime 0 begins when it is added.
class Animation {
public:
    enum class FillMode { Removed, Forwards, Backwards, Both };
    static constexpr double infinity = std::numeric_limits<double>::infinity();
    // The length of an animation whose duration is 0.
    static constexpr double defaultDuration = 0.25;

    virtual ~Animation();
    virtual std::shared_ptr<Animation> clone() const = 0;

    double beginTime() const { return m_beginTime; }
    void setBeginTime(double t) { m_beginTime = t; }
    double duration() const { return m_duration; }
    void setDuration(double d) { m_duration = d; }
    double speed() const { return m_speed; }
    void setSpeed(double s) { m_speed = s; }
    double timeOffset() const { return m_timeOffset; }
    void setTimeOffset(double t) { m_timeOffset = t; }
    // 0 means once; may be fractional or infinity.
    double repeatCount() const { return m_repeatCount; }
    void setRepeatCount(double n) { m_repeatCount = n; }
    bool autoreverses() const { return m_autoreverses; }
    void setAutoreverses(bool a) { m_autoreverses = a; }
    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode m) { m_fillMode = m; }
    bool isRemovedOnCompletion() const { return m_removedOnCompletion; }
    void setRemovedOnCompletion(bool r) { m_removedOnCompletion = r; }
    const TimingFunction& timingFunction() const { return m_timing; }
    void setTimingFunction(const TimingFunction& f) { m_timing = f; }

    // Held strongly, as the animation's owner expects it to outlive the animation.
    const std::shared_ptr<AnimationDelegate>& delegate() const { return m_delegate; }
    void setDelegate(std::shared_ptr<AnimationDelegate> d) { m_delegate = std::move(d); }

    // The duration used: the default one when 0.
    double effectiveDuration() const { return m_duration > 0 ? m_duration : defaultDuration; }
    // From the begin time to the end of the last repetition, in the animation's own time.
    double activeDuration() const;
    // Whether the animation has run to its end at this parent time.
    bool isFinishedAt(double parentTime) const;
    // The parent time at which it ends (infinity for endless ones).
    double endTime() const;

    // Time within one cycle, 0…effectiveDuration, eased by the timing function; none when the
    // animation has no effect at this parent time (before it, or after it without fill).
    std::optional<double> localTime(double parentTime) const;

    // Writes the animated values at this parent time into the properties.
    virtual void apply(double parentTime, LayerProperties& properties) const = 0;
    // Key paths it animates (all of a group's children).
    virtual std::vector<QString> animatedKeyPaths() const = 0;

    // Bookkeeping of a copy installed in a layer.
    struct Installed {
        bool started = false;
        bool stopped = false;
        std::vector<std::shared_ptr<AnimationCompletionGroup>> groups;
    };
    Installed& installed() { return m_installed; }

protected:
    Animation() = default;
    Animation(const Animation& other);
    Animation& operator=(const Animation&) = delete;

private:
    double m_beginTime = 0;
    double m_duration = 0;
    double m_speed = 1;
    double m_timeOffset = 0;
    double m_repeatCount = 0;
    bool m_autoreverses = false;
    FillMode m_fillMode = FillMode::Removed;
    bool m_removedOnCompletion = true;
    TimingFunction m_timing;
    std::shared_ptr<AnimationDelegate> m_delegate;
    Installed m_installed;
};

} // namespace ui
