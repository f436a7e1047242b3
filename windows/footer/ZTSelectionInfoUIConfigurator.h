/*
 * Carries the look of the footer as plain values, read by the presenter for text styles and
 * counter constraints and by the view controller for backgrounds, separator and container widths.
 * Both work from their own copies, so later changes to the original have no effect.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/drawing/Color.h"

namespace windows {

struct ZTSelectionInfoUISeparatorConfigurator {
    std::optional<ui::Color> color;
    double leadingDistance = 0;
    // Subtracted from the footer's height, together with the line's thickness of 1, to get the
    // line's y.
    double topDistance = 0;
};

struct ZTSelectionInfoUILayoutConfigurator {
    double distanceBetweenViews = 0;
    double leftCounterMinWidth = 0;
    double rightCounterMinWidth = 0;
    // Lower limit for the container around a counter; the counter minimums above go to the
    // counter's own width constraint.
    double leftContainerMinWidth = 0;
    double rightContainerMinWidth = 0;
    double leftCounterTrailingDistance = 0;
    double rightCounterTrailingDistance = 0;
    double leftContainerInfoDistance = 0;
    double rightContainerInfoDistance = 0;
    double valueCenterPosition = 0;
    double metrixCenterPosition = 0;
    double stateCenterPosition = 0;
    double leftCounterLeading = 0;
    double rightCounterLeading = 0;
};

// The look of the selection footer.
struct ZTSelectionInfoUIConfigurator {
    // A null style leaves the text unstyled.
    std::shared_ptr<const foundation::AttributedStringGenerator> valueStyle;
    // Counts of 10 or more; valueStyle when absent.
    std::shared_ptr<const foundation::AttributedStringGenerator> alternativeValueStyle;
    std::shared_ptr<const foundation::AttributedStringGenerator> metrixStyle;
    std::shared_ptr<const foundation::AttributedStringGenerator> stateStyle;
    double borderWidth = 0;
    ui::Color fillColor = ui::Color::clear();
    double cornerRadius = 0;
    // Leaving this empty also leaves fillColor undrawn, because the outline shapes carry the fill.
    std::optional<std::vector<ui::Color>> strokeColors;
    // Kept with the look; the outlines take their colours from strokeColors.
    ui::Color borderColor = ui::Color::clear();
    // When absent, the separator stays hidden in every mode.
    std::optional<ZTSelectionInfoUISeparatorConfigurator> separatorConfigurator;
    ZTSelectionInfoUILayoutConfigurator layoutConfigurator;
};

} // namespace windows
