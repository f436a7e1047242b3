#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "alerts/styles/AlertWindowLinkButtonConfig.h"
#include "alerts/styles/AlertWindowSuppressionButtonConfig.h"
#include "alerts/styles/ZTCustomAlertButtonConfig.h"
#include "foundation/text/AttributedStringGenerator.h"

namespace ui {
class View;
class Window;
} // namespace ui

namespace alerts {

// The whole look of the application's custom alerts. A value: copies share the generators,
// modifiers, images and closures inside.
struct ZTCustomAlertWindowConfig {
    std::shared_ptr<const foundation::AttributedStringGenerator> messageTextStyle;
    std::shared_ptr<const foundation::AttributedStringGenerator> informativeTextStyle;
    ZTCustomAlertButtonConfig mainButtonStyle;
    ZTCustomAlertButtonConfig standartButtonStyle;
    // Makes a new view that the window installs behind its content.
    std::function<ui::View*()> backgroundViewCreater;
    // Prepares the alert's window (transparency, shadow, title bar).
    std::function<void(ui::Window&)> backgroundConfigBlock;
    std::optional<AlertWindowSuppressionButtonConfig> suppressionButtonConfig;
    std::optional<AlertWindowLinkButtonConfig> linkButtonConfig;
    double minBtnWidth = 105;

    // Generators that give empty text, empty button looks, no background, check box or link
    // look, buttons 105 wide.
    static ZTCustomAlertWindowConfig empty();
};

} // namespace alerts
