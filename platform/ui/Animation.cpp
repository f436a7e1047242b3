/*
 * Maps a parent's time to a position within an animation's cycle. The time since the begin time is
 * scaled by the speed and shifted by the offset, and activeDuration() sets where the run is over.
 * localTime() turns the result into eased cycle time, or none where the fill mode leaves no
 * effect.
 */
#include "platform/ui/Animation.h"

#include <cmath>

namespace ui {

Animation::~Animation() = default;

// A copy is a fresh animation: the installed state stays behind.
Animation::Animation(const Animation& other)
    : beginTime_(other.beginTime_), duration_(other.duration_), speed_(other.speed_),
      timeOffset_(other.timeOffset_), repeatCount_(other.repeatCount_), autoreverses_(other.autoreverses_),
      fillMode_(other.fillMode_), removedOnCompletion_(other.removedOnCompletion_), timing_(other.timing_),
      delegate_(other.delegate_)
{
}

double Animation::activeDuration() const
{
    double repeats = repeatCount_ > 0 ? repeatCount_ : 1.0;
    return effectiveDuration() * repeats * (autoreverses_ ? 2.0 : 1.0);
}

bool Animation::isFinishedAt(double parentTime) const
{
    // Speed 0 freezes time, so such an animation is not reported as finished, whatever its offset.
    if (speed_ == 0)
        return false;
    double t = (parentTime - beginTime_) * speed_ + timeOffset_;
    return t >= activeDuration();
}

double Animation::endTime() const
{
    if (speed_ == 0)
        return infinity;
    // Solves the formula of isFinishedAt() for the parent time: begin 10, speed 2 and active
    // duration 1 end at 10 + 1 / 2 = 10.5.
    return beginTime_ + (activeDuration() - timeOffset_) / speed_;
}

std::optional<double> Animation::localTime(double parentTime) const
{
    const double d = effectiveDuration();
    const double total = activeDuration();
    double t = (parentTime - beginTime_) * speed_ + timeOffset_;
    const bool fillsBackwards = fillMode_ == FillMode::Backwards || fillMode_ == FillMode::Both;
    const bool fillsForwards = fillMode_ == FillMode::Forwards || fillMode_ == FillMode::Both;

    double fraction; // 0…1 within the current cycle, before easing
    if (t < 0) {
        if (!fillsBackwards)
            return std::nullopt;
        fraction = 0;
    } else if (t >= total) {
        if (!fillsForwards)
            return std::nullopt;
        // Where the last repetition left off.
        double cycles = total / d;
        double whole = std::floor(cycles);
        double rest = cycles - whole;
        if (autoreverses_) {
            // Each repetition is a forward and a backward pass of d.
            double passes = total / d;
            double passWhole = std::floor(passes);
            double passRest = passes - passWhole;
            // A whole number of passes ends with the previous index: 2 passes give index 1, a
            // backward pass, and fraction 0. With 1.5 passes the index is also 1, and the fraction
            // is 1 - 0.5 = 0.5.
            bool backward = (long long)(passRest > 0 ? passWhole : passWhole - 1) % 2 == 1;
            double f = passRest > 0 ? passRest : 1.0;
            fraction = backward ? 1.0 - f : f;
        } else {
            // 2.5 cycles hold at 0.5; a whole number of cycles holds at the end, 1, instead of
            // jumping back to 0.
            fraction = rest > 0 ? rest : 1.0;
        }
    } else {
        // With d = 1 and autoreverse, t = 3.25 gives a cycle time of 1.25 and so a fraction of
        // 0.75 on the way back.
        double cycleTime = std::fmod(t, autoreverses_ ? 2 * d : d);
        if (autoreverses_ && cycleTime >= d)
            fraction = 1.0 - (cycleTime - d) / d;
        else
            fraction = cycleTime / d;
    }
    return timing_.valueAt(fraction) * d;
}

} // namespace ui
