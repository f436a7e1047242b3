#pragma once

#include <optional>

#include "platform/ui/drawing/Image.h"
#include "platform/ui/text/AttributedString.h"

namespace alerts {

// The check box of an older alert window.
struct AlertWindowCheckboxConfig {
    ui::AttributedString titleWithAttr;
    std::optional<ui::Image> image;
    std::optional<ui::Image> alternateImage;
};

} // namespace alerts
