#pragma once

#include "controls/buttons/HoverCustomButton.h"

namespace diskusage {

// Stands where the free-up button was while a free-up runs; it carries the cleaning title and
// keeps one look, hovered or not.
class AnimatedFreeUpButton : public controls::HoverCustomButton {
    Q_OBJECT
public:
    explicit AnimatedFreeUpButton(const ui::Rect& frame = ui::Rect(0, 0, 120, 32), Origin origin = Origin::Code);

    void awakeFromNib() override;
    using controls::HoverCustomButton::defaultModifier;
    controls::CustomButtonStyleModifierPtr defaultModifier() const override;
};

} // namespace diskusage
