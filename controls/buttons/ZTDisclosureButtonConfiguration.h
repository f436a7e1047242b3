#pragma once

#include <QString>

#include <optional>

#include "platform/ui/drawing/Image.h"

namespace controls {

// The settings of a disclosure button, for one call.
struct ZTDisclosureButtonConfiguration {
    ui::Image collapsedImage;
    ui::Image expandedImage;
    // Shown on an emphasized background (a selected row).
    std::optional<ui::Image> collapsedActiveImage;
    std::optional<ui::Image> expandedActiveImage;
    // Radians the arrow turns while expanding.
    double rotationAngle;
    double animationDuration;
    QString accessibilityLabel;
};

} // namespace controls
