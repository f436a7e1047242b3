/*
 * Adds repeating animations to the applier by handing them to a RepeatingAnimationsManager on the
 * same layer. The one-shot animations are applied first, then repetition 0 of each base is added
 * with the same offset; the manager adds later repetitions by itself as copies finish.
 */
#include "controls/fx/InstantAnimationApplierWithRepetition.h"

namespace controls {

// The layer pointer is copied rather than moved, since the applier and the manager both keep it.
InstantAnimationApplierWithRepetition::InstantAnimationApplierWithRepetition(
    Private p, ui::Layer::Ptr layer, double repeatingInterval)
    : InstantAnimationApplier(p, layer), m_manager(RepeatingAnimationsManager::create(layer, repeatingInterval))
{
}

std::shared_ptr<InstantAnimationApplierWithRepetition> InstantAnimationApplierWithRepetition::create(
    ui::Layer::Ptr layer, double repeatingInterval)
{
    return std::make_shared<InstantAnimationApplierWithRepetition>(Private{}, std::move(layer), repeatingInterval);
}

void InstantAnimationApplierWithRepetition::addRepeatingAnimation(std::shared_ptr<ui::Animation> animation)
{
    m_manager->addBaseAnimation(std::move(animation));
}

void InstantAnimationApplierWithRepetition::applyAtOffset(double offset, double now)
{
    InstantAnimationApplier::applyAtOffset(offset, now);
    // Each base moves back by the offset, and its first repetition starts from there.
    for (int i = 0; i < int(m_manager->baseAnimations().size()); ++i)
        m_manager->addRepetition(i, 0, offset, false);
}

} // namespace controls
