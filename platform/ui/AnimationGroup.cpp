/*
 * Runs child animations inside the group's own time: the group's local time becomes the parent
 * time of each child, so a child of 3 s in a group of 1 s is cut off after its first second.
 */
#include "platform/ui/AnimationGroup.h"

#include "platform/ui/LayerProperties.h"

namespace ui {

AnimationGroup::AnimationGroup(const AnimationGroup& other) : Animation(other)
{
    setAnimations(other.animations_);
}

void AnimationGroup::setAnimations(const std::vector<std::shared_ptr<Animation>>& animations)
{
    // Children are cloned, so later changes to the caller's animations do not reach the group.
    // Null entries are dropped.
    animations_.clear();
    for (const auto& a : animations)
        if (a)
            animations_.push_back(a->clone());
}

void AnimationGroup::apply(double parentTime, LayerProperties& properties) const
{
    auto t = localTime(parentTime);
    if (!t)
        return;
    // Children run in list order on the same properties, so a later one sees and can overwrite
    // what an earlier one wrote.
    for (const auto& a : animations_)
        a->apply(*t, properties);
}

std::vector<QString> AnimationGroup::animatedKeyPaths() const
{
    std::vector<QString> keys;
    for (const auto& a : animations_)
        for (const QString& k : a->animatedKeyPaths())
            keys.push_back(k);
    return keys;
}

} // namespace ui
