#pragma once

#include "controls/buttons/CustomButtonStyleModifier.h"

// The look of the link button, in both of its places.
struct AlertWindowLinkButtonConfig {
    CustomButtonStyleModifierPtr style;
};
