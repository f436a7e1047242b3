#pragma once

#include <QString>

#include <optional>

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"

// One control of an older alert window: its title (none: empty), style and images.
struct AlertWindowButtonConfig {
    std::optional<QString> title;
    CustomButtonStyleModifierPtr style;
    std::optional<HoverCustomButton::ImagesSet> imagesSet;
};
