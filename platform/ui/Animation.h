#pragma once

#include <QString>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/AnimationDelegate.h"
#include "platform/ui/TimingFunction.h"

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

    double beginTime() const { return beginTime_; }
    void setBeginTime(double t) { beginTime_ = t; }
    double duration() const { return duration_; }
    void setDuration(double d) { duration_ = d; }
    double speed() const { return speed_; }
    void setSpeed(double s) { speed_ = s; }
    double timeOffset() const { return timeOffset_; }
    void setTimeOffset(double t) { timeOffset_ = t; }
    // 0 means once; may be fractional or infinity.
    double repeatCount() const { return repeatCount_; }
    void setRepeatCount(double n) { repeatCount_ = n; }
    bool autoreverses() const { return autoreverses_; }
    void setAutoreverses(bool a) { autoreverses_ = a; }
    FillMode fillMode() const { return fillMode_; }
    void setFillMode(FillMode m) { fillMode_ = m; }
    bool isRemovedOnCompletion() const { return removedOnCompletion_; }
    void setRemovedOnCompletion(bool r) { removedOnCompletion_ = r; }
    const TimingFunction& timingFunction() const { return timing_; }
    void setTimingFunction(const TimingFunction& f) { timing_ = f; }

    // Held strongly, as the animation's owner expects it to outlive the animation.
    const std::shared_ptr<AnimationDelegate>& delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<AnimationDelegate> d) { delegate_ = std::move(d); }

    // The duration used: the default one when 0.
    double effectiveDuration() const { return duration_ > 0 ? duration_ : defaultDuration; }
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
    Installed& installed() { return installed_; }

protected:
    Animation() = default;
    Animation(const Animation& other);
    Animation& operator=(const Animation&) = delete;

private:
    double beginTime_ = 0;
    double duration_ = 0;
    double speed_ = 1;
    double timeOffset_ = 0;
    double repeatCount_ = 0;
    bool autoreverses_ = false;
    FillMode fillMode_ = FillMode::Removed;
    bool removedOnCompletion_ = true;
    TimingFunction timing_;
    std::shared_ptr<AnimationDelegate> delegate_;
    Installed installed_;
};

} // namespace ui
