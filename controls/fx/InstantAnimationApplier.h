#pragma once

#include <QString>

#include <map>
#include <memory>

#include "platform/ui/layers/AnimationDelegate.h"
#include "platform/ui/layers/BasicAnimation.h"
#include "platform/ui/layers/Layer.h"

namespace controls {

// Starts named animations on a layer as if they had been running for a while, so that a view
// shown late joins them in phase.
class InstantAnimationApplier : public std::enable_shared_from_this<InstantAnimationApplier> {
protected:
    struct Private {};

public:
    InstantAnimationApplier(Private, ui::Layer::Ptr layer) : m_layer(std::move(layer)) {}
    InstantAnimationApplier() = delete;
    virtual ~InstantAnimationApplier() = default;
    static std::shared_ptr<InstantAnimationApplier> create(ui::Layer::Ptr layer);

    const ui::Layer::Ptr& layer() const { return m_layer; }
    const std::map<QString, std::shared_ptr<ui::BasicAnimation>>& animations() const { return m_animations; }

    // Replaces an animation of the same name.
    virtual void addAnimation(const QString& name, std::shared_ptr<ui::BasicAnimation> animation);
    // offset: seconds the animations have already run; now: the layer time now.
    virtual void applyAtOffset(double offset, double now);
    void applyAtOffset(double offset);
    void applyAtOffset(double offset, const ui::Layer& relativeTo);

    virtual void animationDidStop(ui::Animation& animation, bool finished) {}

protected:
    // The delegate of added animations; it holds the applier weakly so no cycle forms.
    std::shared_ptr<ui::AnimationDelegate> delegateProxy();

private:
    ui::Layer::Ptr m_layer;
    std::map<QString, std::shared_ptr<ui::BasicAnimation>> m_animations;
};

} // namespace controls
