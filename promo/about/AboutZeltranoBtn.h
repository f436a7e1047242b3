#pragma once

#include "controls/buttons/HoverCustomButton.h"

namespace promo {

// The maker's logo button: a pointing hand over all of it.
class AboutZeltranoBtn : public controls::HoverCustomButton {
    Q_OBJECT
public:
    using controls::HoverCustomButton::HoverCustomButton;

    void resetCursorRects() override;
};

} // namespace promo
