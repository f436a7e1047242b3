/*
 * Runs a list of style modifiers in order against one style, so a later one wins where two set the
 * same property.
 */
#include "controls/CompoundCustomButtonStyleModifier.h"

CompoundCustomButtonStyleModifier::CompoundCustomButtonStyleModifier(std::vector<CustomButtonStyleModifierPtr> modifiers)
    : modifiers_(std::move(modifiers))
{
}

CompoundCustomButtonStyleModifier
CompoundCustomButtonStyleModifier::withDefaultModifiers(std::vector<CustomButtonStyleDefaultModifier> modifiers)
{
    std::vector<CustomButtonStyleModifierPtr> list;
    list.reserve(modifiers.size());
    // Each value moves into its own shared object, because the list holds pointers to the common
    // modifier type.
    for (auto& m : modifiers)
        list.push_back(std::make_shared<CustomButtonStyleDefaultModifier>(std::move(m)));
    return CompoundCustomButtonStyleModifier(std::move(list));
}

void CompoundCustomButtonStyleModifier::apply(CustomButtonStyle& style) const
{
    // Null entries are skipped.
    for (const auto& m : modifiers_)
        if (m)
            m->apply(style);
}
