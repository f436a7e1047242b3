#pragma once

#include <memory>
#include <vector>

#include "platform/ui/layers/Animation.h"

namespace ui {

// Runs its animations on its own time line: their begin times are relative to the group's start
// and the group's duration cuts them off. Only the group's delegate is told of start and stop.
class AnimationGroup : public Animation {
public:
    AnimationGroup() = default;
    AnimationGroup(const AnimationGroup& other);
    std::shared_ptr<Animation> clone() const override { return std::make_shared<AnimationGroup>(*this); }

    const std::vector<std::shared_ptr<Animation>>& animations() const { return m_animations; }
    // The animations are copied.
    void setAnimations(const std::vector<std::shared_ptr<Animation>>& animations);
    void addAnimation(const Animation& animation) { m_animations.push_back(animation.clone()); }

    void apply(double parentTime, LayerProperties& properties) const override;
    std::vector<QString> animatedKeyPaths() const override;

private:
    std::vector<std::shared_ptr<Animation>> m_animations;
};

} // namespace ui
