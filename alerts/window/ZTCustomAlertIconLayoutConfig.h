#pragma once

#include <optional>

#include "platform/ui/drawing/Image.h"

namespace alerts {

// What the alert's icon shows and where it sits: left and top from the content's top-left
// corner, right = the gap between the icon and the texts.
struct ZTCustomAlertIconLayoutConfig {
    enum class Type { custom, appIcon };

    Type iconImageType = Type::appIcon;
    std::optional<ui::Image> customImage;
    double iconLeftConstraintConstant = 14;
    double iconTopConstraintConstant = 14;
    double iconRightConstraintConstant = 8;
    double iconWidthConstraintConstant = 108;
    double iconHeightConstraintConstant = 108;

    static ZTCustomAlertIconLayoutConfig appIcon(double left, double top, double right, double width, double height)
    {
        return {Type::appIcon, std::nullopt, left, top, right, width, height};
    }
    static ZTCustomAlertIconLayoutConfig custom(
        std::optional<ui::Image> image, double left, double top, double right, double width, double height)
    {
        return {Type::custom, std::move(image), left, top, right, width, height};
    }
};

} // namespace alerts
