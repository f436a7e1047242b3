#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/layers/TimingFunction.h"

namespace ui {

class AnimationCompletionGroup;

// Groups layer changes: whether setting a property animates it (implicit actions), the duration
// and timing of those animations, and a completion that runs once every animation added inside
// the transaction has stopped. Transactions nest; settings read the innermost one. Changes made
// outside any transaction use the defaults (actions on, 0.25 s, default timing). Main thread only.
class Transaction {
public:
    static void begin();
    // Ends the innermost transaction; without one, nothing.
    static void commit();

    static bool disableActions();
    static void setDisableActions(bool disable);
    static double animationDuration();
    static void setAnimationDuration(double seconds);
    static TimingFunction animationTimingFunction();
    static void setAnimationTimingFunction(const TimingFunction& f);
    // Runs after the last animation added in this transaction stops (from the event loop when
    // none was added).
    static void setCompletionBlock(std::function<void()> completion);

    // Runs the closure in a transaction with implicit actions disabled.
    static void withoutActions(const std::function<void()>& changes);

    static int depth();
    // The completion groups that an animation added now joins, innermost last.
    static std::vector<std::shared_ptr<AnimationCompletionGroup>> openGroups();
};

} // namespace ui
