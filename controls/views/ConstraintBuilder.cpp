/*
 * Builds equality constraints through ui::Constraint::make; the list version calls the two-item
 * one once per attribute, with constant 0.
 */
#include "controls/views/ConstraintBuilder.h"

namespace controls {

std::vector<std::shared_ptr<ui::Constraint>> ConstraintBuilder::equalityConstraints(
    ui::View* item, ui::View* toItem, const std::set<ui::LayoutAttribute>& attributes)
{
    std::vector<std::shared_ptr<ui::Constraint>> list;
    list.reserve(attributes.size());
    // A std::set holds no duplicates and iterates in sorted order, so the list follows that order
    // and an empty set gives an empty list.
    for (ui::LayoutAttribute a : attributes)
        list.push_back(constraint(item, toItem, a, 0));
    return list;
}

std::shared_ptr<ui::Constraint> ConstraintBuilder::constraint(
    ui::View* item, ui::View* toItem, ui::LayoutAttribute attribute, double constant)
{
    return ui::Constraint::make(item, attribute, ui::LayoutRelation::Equal, toItem, attribute, 1.0, constant);
}

std::shared_ptr<ui::Constraint> ConstraintBuilder::constraint(
    ui::View* item, ui::LayoutAttribute attribute, double constant)
{
    return ui::Constraint::make(
        item, attribute, ui::LayoutRelation::Equal, nullptr, ui::LayoutAttribute::NotAnAttribute, 0.0, constant);
}

} // namespace controls
