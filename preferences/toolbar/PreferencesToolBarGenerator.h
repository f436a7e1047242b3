/*
 * Supplies the toolbar item's look and a factory for the toolbar itself. The three colour methods
 * and the title style take a state or colour, while the border, sizes and insets are constants.
 * generate() hands the finished controller to the caller, who owns it.
 */
#pragma once

#include <memory>

#include "preferences/toolbar/SignedIconsToolBarItemStateConfigurator.h"
#include "preferences/toolbar/SignedIconsToolBarViewController.h"

namespace preferences {

// Builds the preferences' three-tab toolbar (General, Automation, Disk Access) in the
// application's look.
class PreferencesToolBarGenerator {
public:
    // The application's look of a toolbar item.
    class Configurator final : public SignedIconsToolBarItemStateConfigurator {
    public:
        ui::Color titleColor(const SignedIconsToolBarItemState& state) const override;
        ui::Color iconColor(const SignedIconsToolBarItemState& state) const override;
        ui::Color backgroundColor(const SignedIconsToolBarItemState& state) const override;
        // With a width of 0 as well, an item has no border in any state.
        ui::Color borderColor(const SignedIconsToolBarItemState&) const override { return ui::Color::clear(); }
        double borderWidth() const override { return 0; }
        ui::EdgeInsets itemInsets() const override { return {7, 11, 6, 11}; }
        ui::Size iconFrameSize() const override { return {32, 32}; }
        // Added below the icon frame, so the title starts 32 + 3 = 35 below the top inset.
        double iconTitleOffset() const override { return 3; }
        double cornerRadius() const override { return 5; }
        std::shared_ptr<foundation::AttributedStringGenerator> titleStyle(const ui::Color& color) const override;
    };

    std::unique_ptr<SignedIconsToolBarViewController> generate() const;
};

} // namespace preferences
