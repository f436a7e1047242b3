#pragma once

#include <vector>

#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "controls/buttons/CustomButtonStyleModifier.h"

namespace controls {

// An ordered list of modifiers, applied first to last; the empty one changes nothing.
class CompoundCustomButtonStyleModifier : public CustomButtonStyleModifier {
public:
    CompoundCustomButtonStyleModifier() = default;
    explicit CompoundCustomButtonStyleModifier(std::vector<CustomButtonStyleModifierPtr> modifiers);
    // The default modifiers, in the same order.
    static CompoundCustomButtonStyleModifier withDefaultModifiers(
        std::vector<CustomButtonStyleDefaultModifier> modifiers);

    const std::vector<CustomButtonStyleModifierPtr>& modifiers() const { return m_modifiers; }
    void apply(CustomButtonStyle& style) const override;

    // A shared copy, as the button family stores modifiers.
    CustomButtonStyleModifierPtr shared() const { return std::make_shared<CompoundCustomButtonStyleModifier>(*this); }

private:
    std::vector<CustomButtonStyleModifierPtr> m_modifiers;
};

} // namespace controls
