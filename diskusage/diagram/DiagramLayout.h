#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace diskusage {

// How a segmented bar shares its width: each segment with a size gets its exact share of the
// available width (the bar's width minus the spacing between loaded segments), and the ends
// are rounded where no neighbour at least half a point wide lies beyond a segment.
namespace DiagramLayout {

enum class DisplayType { Left = 0, Right = 1, Center = 2, OnlyOne = 3 };

struct Segment {
    double width = 0;
    DisplayType displayType = DisplayType::Center;
};

double availableWidth(double barWidth, double spacing, int loadedSegments);

// One entry per category in case order; none for a segment without a size (it takes no room).
std::vector<std::optional<Segment>> layout(
    const std::vector<std::optional<qint64>>& sizes, double barWidth, double spacing);

DisplayType displayType(double widthBefore, double widthAfter);

} // namespace DiagramLayout

} // namespace diskusage
