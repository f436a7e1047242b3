#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/ui/layout/Constraint.h"

namespace controls {

// Constraint constructors of the library. Every constraint made here is new and inactive.
class ConstraintBuilder {
public:
    ConstraintBuilder() = delete;

    // One constraint per attribute: item.attribute = toItem.attribute × 1 + 0.
    static std::vector<std::shared_ptr<ui::Constraint>> equalityConstraints(
        ui::View* item, ui::View* toItem, const std::set<ui::LayoutAttribute>& attributes);
    // item.attribute = toItem.attribute × 1 + constant.
    static std::shared_ptr<ui::Constraint> constraint(
        ui::View* item, ui::View* toItem, ui::LayoutAttribute attribute, double constant = 0);
    // item.attribute = constant (no second item, multiplier 0).
    static std::shared_ptr<ui::Constraint> constraint(ui::View* item, ui::LayoutAttribute attribute, double constant);
};

} // namespace controls
