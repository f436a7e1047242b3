/*
 * Holds the titles, placement and sizing options of one segment as plain values.
 */
#pragma once

#include <QString>

#include <optional>

#include "platform/ui/text/AttributedString.h"
#include "platform/ui/views/Geometry.h"

namespace controls {

// One segment of a segmented control.
struct ZTSegmentItem {
    ui::AttributedString title;
    ui::AttributedString activeTitle;
    // Offset of the label's centre from the segment's centre.
    ui::Size shift;
    // Comes on top of a fixed 4 points on each side of the label: a margin of 6 keeps it at least
    // 10 points from the right edge.
    double titleMargin = 0;
    std::optional<double> minWidth;
    std::optional<QString> tooltip;

    ZTSegmentItem() = default;
    // Without an activeTitle both states show title. The title is copied, not moved, because that
    // fallback reads the parameter again after the member is initialised.
    ZTSegmentItem(ui::AttributedString title, std::optional<ui::AttributedString> activeTitle, ui::Size shift = {},
        double titleMargin = 0, std::optional<double> minWidth = std::nullopt,
        std::optional<QString> tooltip = std::nullopt)
        : title(title),
          activeTitle(activeTitle.value_or(title)),
          shift(shift),
          titleMargin(titleMargin),
          minWidth(minWidth),
          tooltip(std::move(tooltip))
    {
    }
};

} // namespace controls
