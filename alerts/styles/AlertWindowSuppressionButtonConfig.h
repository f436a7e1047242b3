#pragma once

#include <memory>
#include <optional>

#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/text/AttributedString.h"

namespace alerts {

// The suppression check box: its title when the alert gives none, its off and on images, and
// the style of a title the alert's user gives.
struct AlertWindowSuppressionButtonConfig {
    ui::AttributedString titleWithAttr;
    std::optional<ui::Image> image;
    std::optional<ui::Image> alternateImage;
    std::shared_ptr<const foundation::AttributedStringGenerator> titleStyle;
};

} // namespace alerts
