/*
 * Keeps a stack of animation settings, one entry for each open group. Opening a group copies the
 * settings of the one around it but gives it a completion group of its own. Animations started
 * inside join the groups returned by openGroups(), and endGrouping() closes the innermost so that
 * its completion can run.
 */
#include "platform/ui/AnimationContext.h"

#include <deque>

#include "platform/ui/AnimationCompletionGroup.h"

namespace ui {

namespace {
// A deque keeps references to outer contexts valid while inner ones are pushed.
std::deque<AnimationContext>& stack()
{
    static std::deque<AnimationContext> contexts;
    return contexts;
}
} // namespace

AnimationContext::AnimationContext() : group_(std::make_shared<AnimationCompletionGroup>()) {}

void AnimationContext::setCompletionHandler(std::function<void()> completion)
{
    group_->setCompletion(std::move(completion));
}

void AnimationContext::beginGrouping()
{
    // The completion group is not inherited: with an outer duration of 1 s the inner group also
    // starts at 1 s, yet completes separately.
    AnimationContext c;
    if (!stack().empty()) {
        c.duration_ = stack().back().duration_;
        c.timing_ = stack().back().timing_;
        c.allowsImplicit_ = stack().back().allowsImplicit_;
    }
    stack().push_back(std::move(c));
}

void AnimationContext::endGrouping()
{
    if (stack().empty())
        return;
    // Held by a local because popping destroys the context. Popping first also means that a
    // completion run by close() sees the outer settings.
    auto group = stack().back().group_;
    stack().pop_back();
    group->close();
}

AnimationContext& AnimationContext::current()
{
    static AnimationContext defaults;
    if (stack().empty()) {
        // Reset on each call, so changes made through the returned reference do not leak into
        // later calls outside a group.
        defaults = AnimationContext();
        return defaults;
    }
    return stack().back();
}

bool AnimationContext::isGrouping() { return !stack().empty(); }

std::vector<std::shared_ptr<AnimationCompletionGroup>> AnimationContext::openGroups()
{
    std::vector<std::shared_ptr<AnimationCompletionGroup>> groups;
    // Outermost first. Listing all levels makes an outer completion wait for animations of inner
    // groups too.
    for (const AnimationContext& c : stack())
        groups.push_back(c.group_);
    return groups;
}

void AnimationContext::runAnimationGroup(const std::function<void(AnimationContext&)>& changes,
                                         std::function<void()> completion)
{
    beginGrouping();
    // Set before the changes run, so they can still replace the handler.
    if (completion)
        stack().back().setCompletionHandler(std::move(completion));
    changes(stack().back());
    endGrouping();
}

} // namespace ui
