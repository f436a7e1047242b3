#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/layers/TimingFunction.h"

namespace ui {

class AnimationCompletionGroup;

// The settings of view animations made through animators (ViewAnimator, ConstraintAnimator):
// duration, timing, whether layers that back views animate implicitly, and a completion that
// runs when every animation started in the group has ended. Outside any group the defaults
// apply (0.25 s, default timing, no implicit animation). Main thread only.
class AnimationContext {
public:
    // Runs `changes` inside a new group; `completion` runs when its animations have ended.
    static void runAnimationGroup(
        const std::function<void(AnimationContext&)>& changes, std::function<void()> completion = {});
    static void beginGrouping();
    static void endGrouping();
    // The innermost group, or the defaults outside any group.
    static AnimationContext& current();
    static bool isGrouping();
    // Completion groups that an animation started now joins.
    static std::vector<std::shared_ptr<AnimationCompletionGroup>> openGroups();

    double duration() const { return m_duration; }
    void setDuration(double seconds) { m_duration = seconds; }
    const TimingFunction& timingFunction() const { return m_timing; }
    void setTimingFunction(const TimingFunction& f) { m_timing = f; }
    bool allowsImplicitAnimation() const { return m_allowsImplicit; }
    void setAllowsImplicitAnimation(bool allows) { m_allowsImplicit = allows; }
    void setCompletionHandler(std::function<void()> completion);

    AnimationContext();

private:
    double m_duration = 0.25;
    TimingFunction m_timing = TimingFunction::defaultFunction();
    bool m_allowsImplicit = false;
    std::shared_ptr<AnimationCompletionGroup> m_group;
};

} // namespace ui
