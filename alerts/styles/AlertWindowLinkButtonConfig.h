#pragma once

#include "controls/buttons/CustomButtonStyleModifier.h"

namespace alerts {

// The look of the link button, in both of its places.
struct AlertWindowLinkButtonConfig {
    controls::CustomButtonStyleModifierPtr style;
};

} // namespace alerts
