/*
 * Maps a parent time to a position inside the current cycle. The parent time is shifted by the
 * begin time, scaled by the speed and moved by the time offset; the result is compared with the
 * active duration, folded into one cycle and eased. The finish test and the end time use the same
 * mapping, so they agree with it.
 */
#include "platform/ui/layers/Animation.h"

#include <cmath>

namespace ui {

Animation::~Animation() = default;

// A copy is a fresh animation: the installed state stays behind.
Animation::Animation(const Animation& other)
    : m_beginTime(other.m_beginTime),
      m_duration(other.m_duration),
      m_speed(other.m_speed),
      m_timeOffset(other.m_timeOffset),
      m_repeatCount(other.m_repeatCount),
      m_autoreverses(other.m_autoreverses),
      m_fillMode(other.m_fillMode),
      m_removedOnCompletion(other.m_removedOnCompletion),
      m_timing(other.m_timing),
      m_delegate(other.m_delegate)
{
}

double Animation::activeDuration() const
{
    double repeats = m_repeatCount > 0 ? m_repeatCount : 1.0;
    return effectiveDuration() * repeats * (m_autoreverses ? 2.0 : 1.0);
}

bool Animation::isFinishedAt(double parentTime) const
{
    // At speed 0 the time stands still, so the end is never reached.
    if (m_speed == 0)
        return false;
    double t = (parentTime - m_beginTime) * m_speed + m_timeOffset;
    return t >= activeDuration();
}

double Animation::endTime() const
{
    if (m_speed == 0)
        return infinity;
    // The mapping solved for the parent time: begin 10, speed 2 and three repetitions of 2 s end
    // at 10 + 6 / 2 = 13.
    return m_beginTime + (activeDuration() - m_timeOffset) / m_speed;
}

std::optional<double> Animation::localTime(double parentTime) const
{
    const double d = effectiveDuration();
    const double total = activeDuration();
    double t = (parentTime - m_beginTime) * m_speed + m_timeOffset;
    const bool fillsBackwards = m_fillMode == FillMode::Backwards || m_fillMode == FillMode::Both;
    const bool fillsForwards = m_fillMode == FillMode::Forwards || m_fillMode == FillMode::Both;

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
        if (m_autoreverses) {
            // Each repetition is a forward and a backward pass of d.
            double passes = total / d;
            double passWhole = std::floor(passes);
            double passRest = passes - passWhole;
            // Odd passes run backwards. One full repetition is 2 passes, so the last has index 1
            // and holds fraction 0; 0.75 repetitions are 1.5 passes and stop halfway back, at 0.5.
            bool backward = (long long)(passRest > 0 ? passWhole : passWhole - 1) % 2 == 1;
            double f = passRest > 0 ? passRest : 1.0;
            fraction = backward ? 1.0 - f : f;
        } else {
            fraction = rest > 0 ? rest : 1.0;
        }
    } else {
        // With d = 2 and autoreverse, t = 7 folds to 3, which is 1 s into the way back: fraction
        // 0.5.
        double cycleTime = std::fmod(t, m_autoreverses ? 2 * d : d);
        if (m_autoreverses && cycleTime >= d)
            fraction = 1.0 - (cycleTime - d) / d;
        else
            fraction = cycleTime / d;
    }
    return m_timing.valueAt(fraction) * d;
}

} // namespace ui
