/*
 * Runs property moves that belong to no layer, keeping one Move per object and key in a shared
 * map. animate() ends the running move of the same key, records the current context's timing and
 * completion groups, and adds a ticker to the animation clock. Each tick computes a step, applies
 * it if it would look different, and puts the ticker to sleep over frames that would not. A move
 * leaves the map before its groups are left, whether it lands, is cancelled or loses its target.
 */
#include "platform/ui/layers/Animator.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/layers/AnimationClock.h"
#include "platform/ui/layers/AnimationCompletionGroup.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/AnimationValue.h"
#include "platform/ui/views/Geometry.h"

namespace ui {

namespace {

struct Move {
    Animator::Target target;
    QVariant from, to;
    Animator::Apply apply;
    Animator::DrawsTheSame same;
    // The value last passed to apply, not the last one computed. Skipped steps therefore add up:
    // from 0, steps of 0.2 and 0.4 are dropped and 0.6 is drawn.
    QVariant shown;
    double start = 0;
    double duration = 0;
    TimingFunction timing;
    std::vector<std::shared_ptr<AnimationCompletionGroup>> groups;
    int ticker = 0;
};

using Key = std::pair<const void*, QString>;

std::map<Key, std::shared_ptr<Move>>& moves()
{
    static std::map<Key, std::shared_ptr<Move>> m;
    return m;
}

// The groups are moved out before any is left, so a second finish() on the same move finds none
// and each enter() is matched by one leave().
void finish(const std::shared_ptr<Move>& m)
{
    auto groups = std::move(m->groups);
    m->groups.clear();
    for (auto& g : groups)
        g->leave();
}

void end(const Key& key)
{
    auto it = moves().find(key);
    if (it == moves().end())
        return;
    auto m = it->second;
    // Erased first, so that code run by leave() finds the key free and may start a new move on it.
    moves().erase(it);
    AnimationClock::shared().removeTicker(m->ticker);
    finish(m);
}

} // namespace

void Animator::animate(
    const Target& target, const QString& key, const QVariant& from, const QVariant& to, Apply apply, DrawsTheSame same)
{
    const Key k{target.identity, key};
    // Comes before the duration check: a change without duration must also stop the running move,
    // or its next tick would overwrite the new value.
    end(k);
    const AnimationContext& ctx = AnimationContext::current();
    if (!(ctx.duration() > 0)) {
        apply(to);
        return;
    }
    auto m = std::make_shared<Move>();
    m->target = target;
    m->from = from;
    m->to = to;
    m->apply = std::move(apply);
    m->same = std::move(same);
    m->shown = from;
    m->start = AnimationClock::shared().now();
    m->duration = ctx.duration();
    m->timing = ctx.timingFunction();
    m->groups = AnimationContext::openGroups();
    for (auto& g : m->groups)
        g->enter();
    // The map entry is the owner; the ticker holds a weak reference, so erasing the entry is
    // enough to let the move go.
    std::weak_ptr<Move> weak = m;
    m->ticker = AnimationClock::shared().addTicker([weak, k](double now) {
        auto m = weak.lock();
        if (!m)
            return false;
        auto it = moves().find(k);
        // The key may by now belong to a newer move; the pointer comparison keeps this ticker from
        // driving that one.
        if (it == moves().end() || it->second != m)
            return false;
        if (m->target.alive && !m->target.alive()) {
            moves().erase(it);
            finish(m);
            return false;
        }
        const double t = (now - m->start) / m->duration;
        if (t >= 1) {
            moves().erase(it);
            // Applies the exact end value, past both the timing curve and `same`, so a last change
            // too small to draw still arrives.
            m->apply(m->to);
            finish(m);
            return false;
        }
        auto stepAt = [&](double time) {
            return AnimationValue::interpolate(
                m->from, m->to, m->timing.valueAt(std::clamp((time - m->start) / m->duration, 0.0, 1.0)));
        };
        QVariant step = stepAt(now);
        if (!m->same || !m->same(m->shown, step)) {
            m->shown = step;
            m->apply(step);
        }
        if (m->same) {
            // Sleep through the frames that would draw what is shown now, up to the last one.
            const double end = m->start + m->duration;
            double next = now + AnimationClock::kFrameInterval;
            // Compares future steps with what is shown. Moving 10 points in 1 second linearly, a
            // value shown at 0 looks the same until 0.05 s, so the ticker sleeps to the first
            // frame at or after that time.
            while (next < end && m->same(m->shown, stepAt(next)))
                next += AnimationClock::kFrameInterval;
            if (next > now + AnimationClock::kFrameInterval)
                AnimationClock::shared().sleepTicker(m->ticker, std::min(next, end));
        }
        return true;
    });
    moves()[k] = m;
}

bool Animator::sameNumberOnScreen(const QVariant& shown, const QVariant& step)
{
    return withinHalfAPoint(step.toDouble(), shown.toDouble());
}

// Both values must hold a Rect. Interpolated steps do, but the first `shown` is the caller's
// `from`, which is not normalized.
bool Animator::sameRectOnScreen(const QVariant& shown, const QVariant& step)
{
    const Rect a = shown.value<Rect>(), b = step.value<Rect>();
    return withinHalfAPoint(b.origin.x, a.origin.x) && withinHalfAPoint(b.origin.y, a.origin.y)
        && withinHalfAPoint(b.size.width, a.size.width) && withinHalfAPoint(b.size.height, a.size.height);
}

bool Animator::isAnimating(const void* identity, const QString& key)
{
    return moves().count({identity, key}) != 0;
}

void Animator::cancel(const void* identity, const QString& key)
{
    end({identity, key});
}

} // namespace ui
