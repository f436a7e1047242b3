/*
 * Applies a list of child animations on the group's time line: the group's eased local time is
 * passed to the children as their parent time.
 */
#include "platform/ui/layers/AnimationGroup.h"

#include "platform/ui/layers/LayerProperties.h"

namespace ui {

AnimationGroup::AnimationGroup(const AnimationGroup& other) : Animation(other)
{
    setAnimations(other.m_animations);
}

void AnimationGroup::setAnimations(const std::vector<std::shared_ptr<Animation>>& animations)
{
    // Null entries are dropped, and later changes to the caller's animations do not reach the
    // clones.
    m_animations.clear();
    for (const auto& a : animations)
        if (a)
            m_animations.push_back(a->clone());
}

void AnimationGroup::apply(double parentTime, LayerProperties& properties) const
{
    auto t = localTime(parentTime);
    if (!t)
        return;
    for (const auto& a : m_animations)
        a->apply(*t, properties);
}

std::vector<QString> AnimationGroup::animatedKeyPaths() const
{
    std::vector<QString> keys;
    // A key path animated by two children appears twice.
    for (const auto& a : m_animations)
        for (const QString& k : a->animatedKeyPaths())
            keys.push_back(k);
    return keys;
}

} // namespace ui
