/*
 * Joins two sets of animations under one call: named ones kept by the base class and repeating
 * ones kept by the manager, both on one layer.
 */
#pragma once

#include "controls/fx/InstantAnimationApplier.h"
#include "controls/fx/RepeatingAnimationsManager.h"

namespace controls {

// An applier whose repeating animations join in phase too.
class InstantAnimationApplierWithRepetition : public InstantAnimationApplier {
public:
    InstantAnimationApplierWithRepetition(Private, ui::Layer::Ptr layer, double repeatingInterval);
    static std::shared_ptr<InstantAnimationApplierWithRepetition> create(
        ui::Layer::Ptr layer, double repeatingInterval);

    const std::shared_ptr<RepeatingAnimationsManager>& repeatingAnimationsManager() const { return m_manager; }
    void addRepeatingAnimation(std::shared_ptr<ui::Animation> animation);
    using InstantAnimationApplier::applyAtOffset;
    // The shorter overloads call this virtual one, so they start the repeating animations as well.
    void applyAtOffset(double offset, double now) override;

private:
    std::shared_ptr<RepeatingAnimationsManager> m_manager;
};

} // namespace controls
