#pragma once

#include <QString>

#include <optional>

#include "platform/ui/drawing/Image.h"

namespace diskaccess {

// What the help pane shows: the granted row, the numbered steps, or the bare illustration.
enum class GrantAccessHelpViewType { granted, displaySteps, empty };

struct GrantAccessHelpViewConfig {
    GrantAccessHelpViewType type = GrantAccessHelpViewType::empty;
    bool useScale = false;
    QString appName;
    std::optional<ui::Image> appIcon;
    double scaleCoef = 0.79;

    static GrantAccessHelpViewConfig make(GrantAccessHelpViewType type, QString appName,
        std::optional<ui::Image> appIcon, bool useScale, double scaleCoef)
    {
        return {type, useScale, std::move(appName), std::move(appIcon), scaleCoef};
    }
};

} // namespace diskaccess
