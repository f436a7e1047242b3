#pragma once

#include <QString>

#include <optional>

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"

namespace alerts {

// One control of an older alert window: its title (none: empty), style and images.
struct AlertWindowButtonConfig {
    std::optional<QString> title;
    controls::CustomButtonStyleModifierPtr style;
    std::optional<controls::HoverCustomButton::ImagesSet> imagesSet;
};

} // namespace alerts
