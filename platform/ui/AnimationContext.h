#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/TimingFunction.h"

namespace ui {

class AnimationCompletionGroup;

// The settings of view animations made through animators (ViewAnimator, ConstraintAnimator):
// duration, timing, whether layers that back views animate implicitly, and a completion that
// runs when every animation started in the group has ended. Outside any group the defaults
// apply (0.25 s, default timing, no implicit animation). Main thread only.
class AnimationContext {
public:
    // Runs `changes` inside a new group; `completion` runs when its animations have ended.
    static void runAnimationGroup(const std::function<void(AnimationContext&)>& changes,
                                  std::function<void()> completion = {});
    static void beginGrouping();
    static void endGrouping();
    // The innermost group, or the defaults outside any group.
    static AnimationContext& current();
    static bool isGrouping();
    // Completion groups that an animation started now joins.
    static std::vector<std::shared_ptr<AnimationCompletionGroup>> openGroups();

    double duration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    const TimingFunction& timingFunction() const { return timing_; }
    void setTimingFunction(const TimingFunction& f) { timing_ = f; }
    bool allowsImplicitAnimation() const { return allowsImplicit_; }
    void setAllowsImplicitAnimation(bool allows) { allowsImplicit_ = allows; }
    void setCompletionHandler(std::function<void()> completion);

    AnimationContext();

private:
    double duration_ = 0.25;
    TimingFunction timing_ = TimingFunction::defaultFunction();
    bool allowsImplicit_ = false;
    std::shared_ptr<AnimationCompletionGroup> group_;
};

} // namespace ui
