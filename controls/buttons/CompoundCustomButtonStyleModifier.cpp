/*
 * Runs a list of modifiers over one style in list order, so a later modifier overwrites what an
 * earlier one set on the same field.
 */
#include "controls/buttons/CompoundCustomButtonStyleModifier.h"

namespace controls {

CompoundCustomButtonStyleModifier::CompoundCustomButtonStyleModifier(
    std::vector<CustomButtonStyleModifierPtr> modifiers)
    : m_modifiers(std::move(modifiers))
{
}

CompoundCustomButtonStyleModifier CompoundCustomButtonStyleModifier::withDefaultModifiers(
    std::vector<CustomButtonStyleDefaultModifier> modifiers)
{
    std::vector<CustomButtonStyleModifierPtr> list;
    list.reserve(modifiers.size());
    // Each modifier is moved into a shared object of its own, in the order given.
    for (auto& m : modifiers)
        list.push_back(std::make_shared<CustomButtonStyleDefaultModifier>(std::move(m)));
    return CompoundCustomButtonStyleModifier(std::move(list));
}

void CompoundCustomButtonStyleModifier::apply(CustomButtonStyle& style) const
{
    for (const auto& m : m_modifiers)
        if (m)
            m->apply(style);
}

} // namespace controls
