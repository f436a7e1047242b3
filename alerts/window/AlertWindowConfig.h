#pragma once

#include <optional>

#include "alerts/window/AlertWindowStyleConfig.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/text/AttributedString.h"

namespace alerts {

// The content and look of an older alert window; no icon shows the application's icon.
struct AlertWindowConfig {
    std::optional<ui::Image> icon;
    ui::AttributedString title;
    ui::AttributedString text;
    AlertWindowStyleConfig styleConfig;
};

} // namespace alerts
