#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/layers/Animation.h"
#include "platform/ui/layers/Layer.h"

namespace controls {

// Keeps base animations repeating every repeatingInterval seconds: each finished copy adds the
// next one. Copies stand in the layer under "<base index>-<repetition>". Base animations must stay
// in the layer when they finish (removedOnCompletion off), since a finished copy is found there.
class RepeatingAnimationsManager : public std::enable_shared_from_this<RepeatingAnimationsManager> {
    struct Private {};

public:
    using FinishedAnimation = std::function<void(int index, int count)>;

    RepeatingAnimationsManager(Private, ui::Layer::Ptr layer, double repeatingInterval)
        : m_layer(std::move(layer)), m_repeatingInterval(repeatingInterval)
    {
    }
    RepeatingAnimationsManager() = delete;
    virtual ~RepeatingAnimationsManager() = default;
    static std::shared_ptr<RepeatingAnimationsManager> create(ui::Layer::Ptr layer, double repeatingInterval);

    const FinishedAnimation& onFinishedAnimation() const { return m_onFinishedAnimation; }
    virtual void setOnFinishedAnimation(FinishedAnimation handler) { m_onFinishedAnimation = std::move(handler); }
    const ui::Layer::Ptr& layer() const { return m_layer; }
    double repeatingInterval() const { return m_repeatingInterval; }
    const std::vector<std::shared_ptr<ui::Animation>>& baseAnimations() const { return m_baseAnimations; }

    virtual void addBaseAnimation(std::shared_ptr<ui::Animation> animation);
    virtual void start();
    virtual void start(double offset);
    virtual void addRepetition(int index, int repetition, double offset, bool keepBeginTime);

    virtual void animationDidStop(ui::Animation& animation, bool finished);

    static QString keyFor(int index, int repetition);

private:
    ui::Layer::Ptr m_layer;
    double m_repeatingInterval;
    FinishedAnimation m_onFinishedAnimation;
    std::vector<std::shared_ptr<ui::Animation>> m_baseAnimations;
};

} // namespace controls
