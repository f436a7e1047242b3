#pragma once

#include "controls/buttons/HoverCustomButton.h"

// The maker's logo button: a pointing hand over all of it.
class AboutZeltranoBtn : public HoverCustomButton {
    Q_OBJECT
public:
    using HoverCustomButton::HoverCustomButton;

    void resetCursorRects() override;
};
