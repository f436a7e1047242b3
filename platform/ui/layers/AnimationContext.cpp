/*
 * Keeps a stack of animation settings, one entry for each open group. Opening copies the settings
 * of the enclosing entry but makes a new completion group; closing pops the entry and closes that
 * group.
 */
#include "platform/ui/layers/AnimationContext.h"

#include <deque>

#include "platform/ui/layers/AnimationCompletionGroup.h"

namespace ui {

namespace {
// A deque keeps references to outer contexts valid while inner ones are pushed.
std::deque<AnimationContext>& stack()
{
    static std::deque<AnimationContext> contexts;
    return contexts;
}
} // namespace

AnimationContext::AnimationContext() : m_group(std::make_shared<AnimationCompletionGroup>()) {}

void AnimationContext::setCompletionHandler(std::function<void()> completion)
{
    m_group->setCompletion(std::move(completion));
}

void AnimationContext::beginGrouping()
{
    AnimationContext c;
    if (!stack().empty()) {
        c.m_duration = stack().back().m_duration;
        c.m_timing = stack().back().m_timing;
        c.m_allowsImplicit = stack().back().m_allowsImplicit;
    }
    stack().push_back(std::move(c));
}

void AnimationContext::endGrouping()
{
    if (stack().empty())
        return;
    // Popped before closing, so the closed group is no longer among the open ones.
    auto group = stack().back().m_group;
    stack().pop_back();
    group->close();
}

AnimationContext& AnimationContext::current()
{
    static AnimationContext defaults;
    if (stack().empty()) {
        // Reset on each call, so changes made outside a group do not carry over to the next call.
        defaults = AnimationContext();
        return defaults;
    }
    return stack().back();
}

bool AnimationContext::isGrouping()
{
    return !stack().empty();
}

std::vector<std::shared_ptr<AnimationCompletionGroup>> AnimationContext::openGroups()
{
    std::vector<std::shared_ptr<AnimationCompletionGroup>> groups;
    // Outermost first. An animation that joins them all also holds back the completions of the
    // outer groups.
    for (const AnimationContext& c : stack())
        groups.push_back(c.m_group);
    return groups;
}

void AnimationContext::runAnimationGroup(
    const std::function<void(AnimationContext&)>& changes, std::function<void()> completion)
{
    beginGrouping();
    if (completion)
        stack().back().setCompletionHandler(std::move(completion));
    // The completion is already set here, so the changes can still replace it.
    changes(stack().back());
    endGrouping();
}

} // namespace ui
