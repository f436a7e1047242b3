#pragma once

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"

namespace alerts {

// The look of one kind of response button: its style and its three images.
struct ZTCustomAlertButtonConfig {
    controls::CustomButtonStyleModifierPtr style;
    controls::HoverCustomButton::ImagesSet imagesSet;

    // A style that changes nothing and no images.
    static ZTCustomAlertButtonConfig empty();
};

} // namespace alerts
