/*
 * Keeps a stack of open transactions, shared by all the static methods. begin() pushes a frame
 * that starts with the enclosing frame's settings, the setters write to the top frame, and
 * commit() pops it and closes its completion group. The getters read the top frame, or a constant
 * default frame when none is open.
 */
#include "platform/ui/layers/Transaction.h"

#include "platform/ui/layers/AnimationCompletionGroup.h"

namespace ui {

namespace {

struct Frame {
    bool disableActions = false;
    double duration = 0.25;
    TimingFunction timing = TimingFunction::defaultFunction();
    // begin() copies the settings but not this, so a nested transaction has a completion group of
    // its own.
    std::shared_ptr<AnimationCompletionGroup> group = std::make_shared<AnimationCompletionGroup>();
};

std::vector<Frame>& stack()
{
    static std::vector<Frame> frames;
    return frames;
}

const Frame& top()
{
    static const Frame defaults;
    return stack().empty() ? defaults : stack().back();
}

} // namespace

void Transaction::begin()
{
    Frame f;
    if (!stack().empty()) {
        // Settings are inherited by nested transactions.
        f.disableActions = stack().back().disableActions;
        f.duration = stack().back().duration;
        f.timing = stack().back().timing;
    }
    stack().push_back(std::move(f));
}

void Transaction::commit()
{
    if (stack().empty())
        return;
    // The group must outlive its frame. Popping first means that anything close() runs sees the
    // enclosing transaction as the current one.
    auto group = stack().back().group;
    stack().pop_back();
    group->close();
}

bool Transaction::disableActions()
{
    return top().disableActions;
}
void Transaction::setDisableActions(bool disable)
{
    // Without an open transaction the setters do nothing, so the shared defaults stay as they are.
    if (!stack().empty())
        stack().back().disableActions = disable;
}
double Transaction::animationDuration()
{
    return top().duration;
}
void Transaction::setAnimationDuration(double seconds)
{
    if (!stack().empty())
        stack().back().duration = seconds;
}
TimingFunction Transaction::animationTimingFunction()
{
    return top().timing;
}
void Transaction::setAnimationTimingFunction(const TimingFunction& f)
{
    if (!stack().empty())
        stack().back().timing = f;
}
void Transaction::setCompletionBlock(std::function<void()> completion)
{
    if (!stack().empty())
        stack().back().group->setCompletion(std::move(completion));
}

void Transaction::withoutActions(const std::function<void()>& changes)
{
    begin();
    setDisableActions(true);
    changes();
    commit();
}

int Transaction::depth()
{
    return int(stack().size());
}

// The order is outermost first, and the shared pointers keep the groups alive after their frames
// are popped.
std::vector<std::shared_ptr<AnimationCompletionGroup>> Transaction::openGroups()
{
    std::vector<std::shared_ptr<AnimationCompletionGroup>> groups;
    for (const Frame& f : stack())
        groups.push_back(f.group);
    return groups;
}

} // namespace ui
