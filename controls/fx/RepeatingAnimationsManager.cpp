/*
 * Chains repetitions through the delegate of each copy. Adding a repetition clones the base, times
 * it and puts it in the layer; when that copy finishes, animationDidStop recovers its base index
 * and repetition from its layer key and adds the next. The layer keys thus hold the whole progress
 * of a chain, and the base list only supplies templates.
 */
#include "controls/fx/RepeatingAnimationsManager.h"

#include "platform/ui/layers/AnimationDelegate.h"

namespace controls {

std::shared_ptr<RepeatingAnimationsManager> RepeatingAnimationsManager::create(
    ui::Layer::Ptr layer, double repeatingInterval)
{
    return std::make_shared<RepeatingAnimationsManager>(Private{}, std::move(layer), repeatingInterval);
}

QString RepeatingAnimationsManager::keyFor(int index, int repetition)
{
    // Index 2 and repetition 0 give "2-0"; animationDidStop splits this form again, so both must
    // change together.
    return QString::number(index) + QLatin1Char('-') + QString::number(repetition);
}

void RepeatingAnimationsManager::addBaseAnimation(std::shared_ptr<ui::Animation> animation)
{
    if (animation)
        m_baseAnimations.push_back(std::move(animation));
}

void RepeatingAnimationsManager::start()
{
    for (int i = 0; i < int(m_baseAnimations.size()); ++i)
        addRepetition(i, 0, 0, true);
}

void RepeatingAnimationsManager::start(double offset)
{
    for (int i = 0; i < int(m_baseAnimations.size()); ++i)
        addRepetition(i, 0, offset, false);
}

void RepeatingAnimationsManager::addRepetition(int index, int repetition, double offset, bool keepBeginTime)
{
    if (index < 0 || index >= int(m_baseAnimations.size()))
        return;
    auto& base = m_baseAnimations[index];
    // The shift stays in the base, so later repetitions inherit it and pass an offset of 0 with
    // keepBeginTime set.
    if (!keepBeginTime)
        base->setBeginTime(base->beginTime() - offset);
    auto copy = base->clone();
    // Times are counted from the base, not from the moment a copy finished, so delays don't add
    // up: base 5, interval 2 and repetition 3 give 11.
    copy->setBeginTime(base->beginTime() + repetition * m_repeatingInterval);
    // Held weakly by the copy's delegate: the layer must not keep the manager alive.
    std::weak_ptr<RepeatingAnimationsManager> weak = weak_from_this();
    copy->setDelegate(ui::AnimationDelegate::make({}, [weak](ui::Animation& animation, bool finished) {
        if (auto self = weak.lock())
            self->animationDidStop(animation, finished);
    }));
    m_layer->addAnimation(*copy, keyFor(index, repetition));
}

void RepeatingAnimationsManager::animationDidStop(ui::Animation& animation, bool finished)
{
    // A copy that was cut short adds no successor, which ends its chain.
    if (!finished)
        return;
    QString key;
    // The copy is found by object identity, so it must still be in the layer at this point.
    for (const QString& k : m_layer->animationKeys()) {
        if (m_layer->animationForKey(k).get() == &animation) {
            key = k;
            break;
        }
    }
    if (key.isEmpty())
        return;
    const QStringList parts = key.split(QLatin1Char('-'));
    bool okIndex = false, okRepetition = false;
    const int index = parts.size() == 2 ? parts[0].toInt(&okIndex) : 0;
    const int repetition = parts.size() == 2 ? parts[1].toInt(&okRepetition) : 0;
    // Only our own keys are expected; anything else is left alone.
    if (!okIndex || !okRepetition)
        return;
    if (m_onFinishedAnimation)
        m_onFinishedAnimation(index, int(m_baseAnimations.size()));
    addRepetition(index, repetition + 1, 0, true);
    // The copy that just finished stays until its successor ends: when repetition 3 finishes, 4 is
    // added and 2 removed.
    if (repetition >= 1)
        m_layer->removeAnimation(keyFor(index, repetition - 1));
}

} // namespace controls
