/*
 * Starts a layer's stored animations at a point partway through their run. Animations are
 * collected by name, and every form of applyAtOffset ends in the one taking an offset and a layer
 * time. That one treats each animation as finished, under way or still to come, writes values to
 * the layer to match, and adds those not finished with an earlier begin time.
 */
#include "controls/fx/InstantAnimationApplier.h"

#include <QMetaType>

#include <algorithm>
#include <vector>

#include "platform/ui/layers/AnimationClock.h"

namespace controls {

std::shared_ptr<InstantAnimationApplier> InstantAnimationApplier::create(ui::Layer::Ptr layer)
{
    return std::make_shared<InstantAnimationApplier>(Private{}, std::move(layer));
}

void InstantAnimationApplier::addAnimation(const QString& name, std::shared_ptr<ui::BasicAnimation> animation)
{
    if (animation)
        m_animations[name] = std::move(animation);
}

void InstantAnimationApplier::applyAtOffset(double offset)
{
    applyAtOffset(offset, m_layer->convertTime(ui::currentMediaTime(), nullptr));
}

void InstantAnimationApplier::applyAtOffset(double offset, const ui::Layer& relativeTo)
{
    applyAtOffset(offset, relativeTo.convertTime(ui::currentMediaTime(), nullptr));
}

namespace {

// The end lies on the same time line as beginTime: a begin of 2 and a duration of 4 give 6.
double endOf(const ui::Animation& a)
{
    return a.beginTime() + a.effectiveDuration();
}

// from + progress × (to − from), for numbers of one kind only.
std::optional<double> interpolated(const QVariant& from, const QVariant& to, double progress)
{
    const int a = from.metaType().id();
    const int b = to.metaType().id();
    // Mixed types are refused, even Int with Double, and the caller then leaves the layer value
    // alone.
    if (a != b)
        return std::nullopt;
    switch (a) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        // From 10 to 20 at progress 0.25 this gives 12.5; the result is a double whatever the
        // input type.
        return from.toDouble() + progress * (to.toDouble() - from.toDouble());
    default:
        return std::nullopt;
    }
}

} // namespace

void InstantAnimationApplier::applyAtOffset(double offset, double now)
{
    // The map yields its entries by name, so after the stable sort animations with equal ends stay
    // in name order.
    std::vector<std::pair<QString, std::shared_ptr<ui::BasicAnimation>>> ordered(
        m_animations.begin(), m_animations.end());
    // The latest-ending animation of a key path sets the final value last.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const auto& l, const auto& r) { return endOf(*l.second) < endOf(*r.second); });
    for (auto& [name, animation] : ordered) {
        if (animation->keyPath().isEmpty())
            continue;
        const QString& keyPath = animation->keyPath();
        const double end = endOf(*animation);
        if (now + offset > end)
            m_layer->setValue(keyPath, animation->toValue());
        if (offset > end) {
            m_layer->setValue(keyPath, animation->toValue());
            continue;
        }
        if (animation->beginTime() < offset) {
            // Finished animations have already left the loop, so the duration is above zero here:
            // begin 2, duration 4 and offset 3 give 0.25.
            const double progress = (offset - animation->beginTime()) / animation->effectiveDuration();
            if (auto value = interpolated(m_layer->value(keyPath), animation->toValue(), progress))
                m_layer->setValue(keyPath, *value);
        }
        // The stored animation itself is shifted, here from 2 to -1, so another call would start
        // from the shifted time.
        animation->setBeginTime(animation->beginTime() - offset);
        animation->setDelegate(delegateProxy());
        m_layer->addAnimation(*animation, name);
    }
}

std::shared_ptr<ui::AnimationDelegate> InstantAnimationApplier::delegateProxy()
{
    std::weak_ptr<InstantAnimationApplier> weak = weak_from_this();
    return ui::AnimationDelegate::make({}, [weak](ui::Animation& animation, bool finished) {
        if (auto self = weak.lock())
            self->animationDidStop(animation, finished);
    });
}

} // namespace controls
