#pragma once

#include <memory>

namespace controls {

class CustomButtonStyle;

// Writes some fields of a button style, in place. It neither touches the button nor pushes
// the style into the title generators: the caller does that next.
class CustomButtonStyleModifier {
public:
    virtual ~CustomButtonStyleModifier() = default;
    virtual void apply(CustomButtonStyle& style) const = 0;
};

using CustomButtonStyleModifierPtr = std::shared_ptr<const CustomButtonStyleModifier>;

} // namespace controls
