/*
 * Turns anchors into constraints. Each public method picks a relation and passes it to make(),
 * which takes the view and attribute from this anchor and from the other one. The result is not
 * installed until it is activated.
 */
#include "platform/ui/layout/LayoutAnchor.h"

#include "platform/ui/layout/Constraint.h"

namespace ui {

std::shared_ptr<Constraint> LayoutAnchor::make(
    LayoutRelation r, const LayoutAnchor* other, double multiplier, double constant) const
{
    // A null anchor means a comparison with a fixed number, so there is no second item and the
    // multiplier is left at 1.
    if (!other)
        return Constraint::make(m_view, m_attribute, r, nullptr, LayoutAttribute::NotAnAttribute, 1.0, constant);
    return Constraint::make(m_view, m_attribute, r, other->m_view, other->m_attribute, multiplier, constant);
}

// One number after the anchor is the constant, and the multiplier is 1: (o, 8) gives o + 8.
std::shared_ptr<Constraint> LayoutAnchor::constraintEqualToAnchor(const LayoutAnchor& o, double c) const
{
    return make(LayoutRelation::Equal, &o, 1.0, c);
}
std::shared_ptr<Constraint> LayoutAnchor::constraintGreaterThanOrEqualToAnchor(const LayoutAnchor& o, double c) const
{
    return make(LayoutRelation::GreaterThanOrEqual, &o, 1.0, c);
}
std::shared_ptr<Constraint> LayoutAnchor::constraintLessThanOrEqualToAnchor(const LayoutAnchor& o, double c) const
{
    return make(LayoutRelation::LessThanOrEqual, &o, 1.0, c);
}
// With two numbers the multiplier comes first: (o, 0.5, 8) gives o × 0.5 + 8.
std::shared_ptr<Constraint> LayoutAnchor::constraintEqualToAnchor(const LayoutAnchor& o, double m, double c) const
{
    return make(LayoutRelation::Equal, &o, m, c);
}
std::shared_ptr<Constraint> LayoutAnchor::constraintGreaterThanOrEqualToAnchor(
    const LayoutAnchor& o, double m, double c) const
{
    return make(LayoutRelation::GreaterThanOrEqual, &o, m, c);
}
std::shared_ptr<Constraint> LayoutAnchor::constraintLessThanOrEqualToAnchor(
    const LayoutAnchor& o, double m, double c) const
{
    return make(LayoutRelation::LessThanOrEqual, &o, m, c);
}
std::shared_ptr<Constraint> LayoutAnchor::constraintEqualToConstant(double c) const
{
    return make(LayoutRelation::Equal, nullptr, 1.0, c);
}
std::shared_ptr<Constraint> LayoutAnchor::constraintGreaterThanOrEqualToConstant(double c) const
{
    return make(LayoutRelation::GreaterThanOrEqual, nullptr, 1.0, c);
}
std::shared_ptr<Constraint> LayoutAnchor::constraintLessThanOrEqualToConstant(double c) const
{
    return make(LayoutRelation::LessThanOrEqual, nullptr, 1.0, c);
}

} // namespace ui
