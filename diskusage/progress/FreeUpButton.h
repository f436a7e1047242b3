#pragma once

#include "controls/buttons/HoverCustomButton.h"

namespace diskusage {

// The panel's free-up button; it stops reacting while a free-up runs.
class FreeUpButton : public controls::HoverCustomButton {
    Q_OBJECT
public:
    explicit FreeUpButton(const ui::Rect& frame = ui::Rect(0, 0, 120, 32), Origin origin = Origin::Code);

    void awakeFromNib() override;
    using controls::HoverCustomButton::defaultModifier;
    controls::CustomButtonStyleModifierPtr defaultModifier() const override;

    virtual void beginProgress();
    virtual void endProgress();
};

} // namespace diskusage
